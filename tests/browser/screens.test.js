import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useEcho } from './support/echo.js';
import * as from from './support/messages.js';
import { until } from './support/program.js';

const { join } = useEcho();

const option = (number, clicked) => ({ id: 76, option: number, clicked });
const level = (number) => ({ id: 101, data: `{"level":${number}}` });
const browse = (bRight) => ({ id: 80, playerUID: -1, zupletSelected: -1, bRight });
const volume = (type, value) => ({ id: 93, type, value });

// The help is the page's own and tells the host nothing; it has a test of its own.
const HELP = null;

// What the host sends, then every button that this offers with what it sends back.
const BUTTONS = [
    ['main menu', from.mainMenu, { help: HELP, settings: { id: 88 }, play: option(0, true), album: option(1, true) }],
    ['world', from.world(2, true), {
        back: { id: 95 }, settings: { id: 88 }, previous: option(1, false), next: option(3, false),
        'level-0': level(0), 'level-1': level(1), play: option(2, true),
    }],
    ['locked world', from.world(3, false), {
        back: { id: 95 }, settings: { id: 88 }, previous: option(2, false), next: option(4, false),
    }],
    ['album', from.album(false), {
        back: option(0, true), previous: option(4, true), next: option(3, true),
        stickers: option(1, true), trophies: option(2, true),
    }],
    ['dressing', from.selector(), {
        back: { id: 95 }, settings: { id: 88 }, up: { id: 103 }, left: { id: 104 }, right: { id: 105 },
        down: { id: 106 }, confirm: { id: 78 },
    }],
    ['selection before any prop', from.selector({ master: false, unlockedPropIds: [] }), {
        settings: { id: 88 }, left: browse(false), right: browse(true), confirm: { id: 78 },
    }],
    ['pause menu', from.pauseMenu, {
        help: HELP, continue: { id: 88 }, restart: { id: 91 }, sound: { id: 94 }, exit: { id: 92 },
    }],
    ['settings', from.settings, { help: HELP, continue: { id: 88 }, sound: { id: 94 }, credits: { id: 107 } }],
    ['paused by another', from.pausedByOther, { help: HELP, continue: { id: 88 } }],
    ['sound', from.sound(3, 10), {
        back: { id: 95 }, 'music-minus': volume(0, -1), 'music-plus': volume(0, 1),
        'sfx-minus': volume(1, -1), 'sfx-plus': volume(1, 1),
    }],
    ['credits', from.credits, { back: { id: 95 } }],
    ['result', from.result(2), { ready: { id: 58 } }],
    ['become master', { id: 62 }, { accept: { id: 48 } }],
    ['continue vote', from.vote(2), { vote: [{ id: 90 }, { id: 63 }] }],
];

async function expectOffered(phone, actions) {
    let offered;
    const matches = async () => String((offered = await phone.offered())) === String(actions);
    await until(matches, () => `the buttons [${actions}], not [${offered}]`);
}

test('each screen offers just its buttons, and each sends its message', async (t) => {
    const { phone, host } = await join(t);
    for (const [name, message, buttons] of BUTTONS) {
        await t.test(name, async () => {
            host.send(message);
            await expectOffered(phone, Object.keys(buttons));
            for (const [action, answer] of Object.entries(buttons)) {
                if (answer === HELP) continue;
                await phone.press(action);
                await host.expect(...[answer].flat());
            }
        });
    }
});

const HELP_TITLES = {
    'en-GB': ['Get them home', 'Your traps', 'Bring your friends', 'Gather seeds'],
    'de-DE': ['Bringt sie heim', 'Deine Fallen', 'Holt Freunde dazu', 'Sammelt Samen'],
};

test('how to play opens on the phone from its menu, waiting and pause screens, and pages through', async (t) => {
    for (const [locale, titles] of Object.entries(HELP_TITLES)) {
        await t.test(locale, async () => {
            const { phone, host } = await join(t, { locale });
            // Each screen is waited for, so that the press meets it and not one that the join put up before it.
            const screens = { waiting: from.waiting(false), menu: from.mainMenu, pause: from.pauseMenu };
            for (const [name, screen] of Object.entries(screens)) {
                host.send(screen);
                await phone.shows(name);
                await phone.press('help');
                assert.equal(await phone.helpTitle(), titles[0]);
                await phone.press('close-help');
                assert.equal(await phone.helpTitle(), null);
            }

            await phone.press('help');
            await phone.screenshot(`help-${locale}-0`);
            const seen = [await phone.helpTitle()];
            for (let page = 1; page < titles.length; page++) {
                await phone.press('help-next');
                seen.push(await phone.helpTitle());
                await phone.screenshot(`help-${locale}-${page}`);
            }
            assert.deepEqual(seen, titles);
            host.send(from.pauseMenu); // sent again, as the host does after any join
            await phone.press('help-previous');
            assert.equal(await phone.helpTitle(), titles[2]);
            await phone.press('help-next');
            await phone.press('help-next');
            assert.equal(await phone.helpTitle(), null, 'past the last page it closes');

            await phone.press('help');
            host.send(from.controls('tap'));
            await phone.shows('controls');
            assert.equal(await phone.helpTitle(), null, 'a level that starts takes the screen');
        });
    }
});

test('the intro goes by the menu state, not by its step, and a rub or a tap shakes the egg', async (t) => {
    const { phone, host } = await join(t);
    host.send(from.mainMenu, from.introStep(0), from.seat(2));
    await phone.reads(/^3$/);
    await phone.shows('menu');

    host.send(from.introStep(1), from.intro);
    await phone.reads('Wake them up!');
    // Over plain HTTP to another machine a page hears no motion sensor and asks for taps only; the test's page, on this
    // machine, counts as secure in some engines.
    const hearsMotion = await phone.evaluate(() => window.isSecureContext && 'DeviceMotionEvent' in window);
    await phone.reads(hearsMotion ? 'Keep tapping, rubbing or shaking.' : 'Keep tapping the egg!');
    const finger = await phone.touch('.egg');
    const [{ id, value }] = await host.takeUntil(() => true);
    assert.equal(id, 96);
    assert.ok(value * 9 < 2.5 && value * 10 > 2.5, `ten taps hatch the egg, not nine: ${value} a tap`);
    await phone.pause(100);
    await finger.moveTo({ x: 90, y: 0 });
    await host.expect({ id: 96, value });
    await finger.lift();

    host.send(from.introStep(4), from.mainMenu);
    await phone.shows('menu');
});

test('a confirmation holds until the host takes it back', async (t) => {
    const { phone, host } = await join(t);
    host.send(from.selector());
    await phone.press('confirm');
    await expectOffered(phone, ['back', 'settings']);
    host.send({ id: 63 });
    await expectOffered(phone, ['back', 'settings', 'up', 'left', 'right', 'down', 'confirm']);

    host.send(from.result(2));
    await phone.press('ready');
    await expectOffered(phone, []);
    host.send(from.result(2));
    await expectOffered(phone, ['ready']);

    host.send(from.vote(2, true));
    await expectOffered(phone, []);
    host.send(from.vote(1, true));
    await expectOffered(phone, ['vote']);
});

test('a ready goes at once, on a won level while the television counts as on a lost one', async (t) => {
    const { phone, host } = await join(t);
    host.send(from.result(1));
    await phone.reads('the score is being counted');
    await phone.press('ready');
    await expectOffered(phone, []);
    await host.expect({ id: 58 });
    await phone.reads('Waiting for the others');

    host.send(from.result(2));
    await phone.reads('The game goes on when everybody is ready');
    await phone.press('ready');
    await host.expect({ id: 58 });
});

test('a late joiner goes on waiting for the next level through a pause', async (t) => {
    const { phone, host } = await join(t);
    host.send(from.waiting(false, 'IDS_APP_WAITING_TEXT_NEXTLEVEL'), from.pausedByOther, from.seat(2));
    await phone.reads(/^3$/);
    await phone.shows('waiting');
    host.send(from.controls('tap'), from.pausedByOther);
    await phone.shows('pause');
});

test('the seeds, the chosen level and the volumes are drawn as the host tells them', async (t) => {
    const { phone, host } = await join(t);
    host.send(from.world(0, true));
    await phone.press('level-1');
    assert.equal(await phone.attribute('[aria-pressed=true]', 'data-action'), 'level-1');
    assert.equal(await phone.count(`${phone.button('level-0')} .seed.won`), 2);
    host.send(from.world(1, false));
    await phone.reads('Opens with 12 seeds');

    host.send(from.sound(3, 8));
    await phone.shows('sound');
    const lit = await phone.evaluate(() =>
        [...document.querySelectorAll('.meter')].map((meter) => meter.querySelectorAll('.lit').length),
    );
    assert.deepEqual(lit, [3, 8]);
});

test('hostile nicknames are shown as text', async (t) => {
    const { phone, host } = await join(t, { name: '<img src=x>' });
    const master = '<img src=x onerror=boom()>$&{NAME}';
    host.send(from.waiting(false, 'IDS_APP_WAITING_TEXT_MASTER', master));
    await phone.reads(`${master} is choosing`);
    assert.equal(await phone.text('.nickname'), '<img src=x>');
    assert.equal(await phone.count('img'), 0);
});

test('the phone vibrates for as long as the host says, and keeps its screen', async (t) => {
    const { phone, host } = await join(t);
    await phone.evaluate(() => (navigator.vibrate = (milliseconds) => (window.vibrated = milliseconds)));
    host.send(from.controls('tap'), { id: 65, milliseconds: 250 }, { id: 73 });
    await until(() => phone.evaluate(() => window.vibrated === 250), () => 'the vibration');
    await phone.shows('controls');
});
