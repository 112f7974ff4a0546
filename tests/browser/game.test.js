// A newcomer's first evening and the day after, with the real host and nothing but touches.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { setTimeout as delay } from 'node:timers/promises';
import { launchBrowser, Phone } from './support/phone.js';
import { Program, until } from './support/program.js';

/** Longer than the first level's time limit. */
const LEVEL_MS = 200_000;
const FIRST_LEVEL_CARDS = 4;

/** A browser and an empty data folder, for as long as the test runs. */
async function prepare(t) {
    const dataFolder = mkdtempSync(path.join(tmpdir(), 'zuplets-save-'));
    const browser = await launchBrowser();
    t.after(async () => {
        await browser.close();
        rmSync(dataFolder, { recursive: true, force: true });
    });
    return { browser, dataFolder };
}

/** Starts the host on that data folder, and has Ann and then Ben scan its code. */
async function gather(t, browser, dataFolder) {
    const host = await new Program().start('zuplets', { env: { ZUPLETS_HEADLESS: '1', ZUPLETS_DATA_DIR: dataFolder } });
    t.after(() => host.stop());
    const phones = [];
    for (const name of ['Ann', 'Ben']) {
        const phone = await Phone.open(browser, host.joinUrl);
        await phone.join(name);
        await phone.shows(phones.length === 0 ? 'intro, .screen.menu' : 'waiting');
        phones.push(phone);
    }
    return { host, phones };
}

async function goHome({ host, phones }) {
    await host.stop();
    assert.deepEqual(host.errors, []);
    for (const phone of phones) {
        await phone.close();
        assert.deepEqual(phone.faults, []);
    }
}

/** Keeps tapping, five times a second as a player would, until the menu is up. Gives the steps that the page went
 * through, and how many taps the egg took from the first on the shaking slide to its hatching. */
async function hatch(phone) {
    const steps = [];
    let shakingTaps = 0;
    await until(
        async () => {
            const step = await phone.evaluate(() => document.querySelector('.screen.intro')?.dataset.step ?? null);
            if (step === null) return true;
            if (steps.at(-1) !== Number(step)) steps.push(Number(step));
            if (Number(step) === 1) shakingTaps++;
            // Near the top, where the menu that may come up meanwhile has no button.
            await phone.tap('body', { x: 0, y: -180 });
            await phone.pause(200);
            return false;
        },
        () => `the intro to end, after steps ${steps}`,
    );
    await phone.shows('menu');
    return { steps, shakingTaps };
}

/** Every trap of the first level needs one tap, at any time. The rest is fast forward. */
async function playFirstLevel(phone) {
    await phone.shows('controls');
    const widgets = await phone.widgets();
    assert.deepEqual(widgets.map(({ name }) => name), ['tap', 'tap']);
    assert.deepEqual((await phone.marks()).map(({ mark }) => mark), ['star', 'moon']);
    await phone.screenshot('first-level-two-taps');
    // The level opens with its cards, each of which goes once everybody has touched a phone, or by itself within ten
    // seconds; while one is up a touch works no trap, and one in its first moment and a half counts for none. So the
    // players read each card a while and touch once, and work the traps once the cards, the camera's flight and the
    // countdown are surely over.
    for (let card = 0; card < FIRST_LEVEL_CARDS; ++card) {
        await delay(2500);
        await phone.tap(phone.widget(widgets[0].controlIndex));
    }
    await delay(40_000);
    for (const { controlIndex } of widgets) await phone.tap(phone.widget(controlIndex));
    const finger = await phone.touch(phone.button('fast-forward'));
    await phone.shows('result', LEVEL_MS);
    await finger.lift();
}

async function openWorlds(phone) {
    await phone.shows('menu');
    await phone.press('play');
    await phone.shows('world');
}

const isPlayed = (phone, level) => phone.count(`${phone.button(`level-${level}`)}.played`).then(Boolean);

test('two phones hatch the Zuplets, win the first level, and find it played after a restart', async (t) => {
    const { browser, dataFolder } = await prepare(t);
    const evening = await gather(t, browser, dataFolder);
    const [ann, ben] = evening.phones;
    await ben.reads('Ann has the egg');
    const { steps, shakingTaps } = await hatch(ann);
    assert.deepEqual(steps.slice(0, 4), [0, 1, 2, 3]);
    // One tap leaves the slide, ten fill the ring, and a few fall while the slide goes and the ring comes up; then the
    // phone stops asking.
    assert.ok(shakingTaps <= 17, `the egg hatched after ${shakingTaps} taps`);
    await ben.reads('Ann is choosing');
    await openWorlds(ann);
    assert.equal(await isPlayed(ann, 0), false);
    await ann.press('level-0');
    await ann.press('play');

    for (const action of ['right', 'down', 'right', 'confirm']) await ann.press(action);
    for (const action of ['left', 'up', 'right', 'confirm']) await ben.press(action);

    await Promise.all(evening.phones.map(playFirstLevel));
    for (const phone of evening.phones) {
        await phone.reads(/(Level|World) complete!/);
        await phone.press('ready');
    }
    await ann.waitFor('.screen.result', { state: 'detached' });
    await goHome(evening);

    const nextDay = await gather(t, browser, dataFolder);
    await openWorlds(nextDay.phones[0]);
    assert.equal(await isPlayed(nextDay.phones[0], 0), true);
    await goHome(nextDay);
});

/** Presses each button, and waits for the screen that it should lead to. */
async function walk(phone, steps) {
    for (const [action, screen] of steps) {
        await phone.press(action);
        await phone.shows(screen);
    }
}

test('the page follows the real host through the side screens, a reload, a pause and a departure', async (t) => {
    const { browser, dataFolder } = await prepare(t);
    const party = await gather(t, browser, dataFolder);
    const [ann, ben] = party.phones;
    await hatch(ann);

    await walk(ann, [['album', 'album'], ['next', 'album']]);
    await ann.reads('Sticker 2');
    await walk(ann, [['trophies', 'album'], ['back', 'menu'], ['settings', 'pause'], ['sound', 'sound']]);
    await ann.press('music-minus');
    await ann.waitFor('.meter[aria-valuenow="9"]');
    await walk(ann, [['back', 'pause'], ['credits', 'credits'], ['back', 'pause'], ['continue', 'menu']]);
    await walk(ann, [['play', 'world'], ['play', 'selection']]);
    for (const phone of party.phones) await phone.press('confirm');

    await ben.shows('controls', LEVEL_MS);
    const widgets = await ben.widgets();
    await ben.reload();
    await ben.shows('controls');
    assert.deepEqual(await ben.widgets(), widgets);
    await walk(ben, [['pause', 'pause'], ['continue', 'controls']]);

    await ann.setOffline(true);
    await ann.reads('Reconnecting');
    await ben.shows('vote', LEVEL_MS);
    await walk(ben, [['vote', 'menu']]);
    await ann.setOffline(false);
    await ann.reads('Ben is choosing');
    await goHome(party);
});
