import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useEcho } from './support/echo.js';
import * as from from './support/messages.js';
import { LANDSCAPE, PORTRAIT } from './support/phone.js';

const { echo, scan } = useEcho();

// Picture name, what the host sends, and a selector that matches once the page has caught up.
const VIEWS = [
    ['intro', [from.intro, from.introStep(0)], '.intro'],
    ['intro-shake', [from.introStep(1)], '[data-step="1"]'],
    ['intro-hatching', [from.introStep(2)], '[data-step="2"]'],
    ['intro-ready', [from.introStep(3)], '[data-step="3"]'],
    ['menu', [from.mainMenu], '.menu'],
    ['world', [from.world(0, true)], '.world'],
    ['world-locked', [from.world(1, false)], '.world.locked'],
    ['album', [from.album(true)], '.album'],
    ['selection', [from.selector()], '.selection'],
    ['waiting', [from.seat(1), from.waiting(false, 'IDS_APP_WAITING_TEXT_MASTER', 'WWWWWWWWWWWWWWWW')], '.waiting'],
    ['egg-elsewhere', [from.seat(1), from.waiting(true, 'IDS_APP_WAITING_TEXT_INTRO', 'WWWWWWWWWWWWWWWW')], '.waiting'],
    ['selection-ready', [from.selector({ ready: true, master: false, unlockedPropIds: [] })], '.selection'],
    ['television', [from.waiting(true)], '.waiting'],
    ['tap-slide', [from.controls('tap', 'slide')], '.slide'],
    ['spin-ball', [from.seat(2), from.controls('spin', 'ball')], '.spin'],
    ['gyroscope-horizon', [from.seat(3), from.controls('gyroscope', 'horizon')], '.horizon'],
    ['tap', [from.controls('tap')], '.tap'],
    ['no-traps', [from.controls()], '.controls .stage'],
    ['pause', [from.pauseMenu], '.pause'],
    ['sound', [from.sound(7, 10)], '.sound'],
    ['settings', [from.settings], '.pause'],
    ['credits', [from.credits], '.credits'],
    ['won', [from.seat(0), from.result(1, true)], '.result'],
    ['vote', [from.vote(1)], '.vote'],
    ['lost', [from.seat(1), from.result(2)], '.result'],
    ['master', [{ id: 62 }], '.master'],
];

/** Runs in the page. */
function findFlaws() {
    const flaws = document.body.innerText.match(/\b(PHONE|IDS)_\w+|\{\w+\}|undefined/g) ?? [];
    const parts = [...document.querySelectorAll('button, input, h1, .caption, .widget')].filter(
        (part) => part.getBoundingClientRect().height > 0,
    );
    for (const part of parts) {
        const name = part.dataset.action ?? `${part.tagName}.${part.className}`;
        const box = part.getBoundingClientRect();
        const overlaps = (other) =>
            Math.min(box.right, other.right) - Math.max(box.left, other.left) > 1 &&
            Math.min(box.bottom, other.bottom) - Math.max(box.top, other.top) > 1;
        if (box.left < 0 || box.top < 0 || box.right > innerWidth || box.bottom > innerHeight) {
            flaws.push(`${name} is off the screen`);
        }
        if (part.scrollWidth > part.clientWidth + 1) flaws.push(`${name} is too narrow for its words`);
        if (part.matches('button') && Math.min(box.width, box.height) < 44) flaws.push(`${name} is too small to hit`);
        if (parts.some((other) => other !== part && overlaps(other.getBoundingClientRect()))) {
            flaws.push(`${name} overlaps something`);
        }
    }
    return flaws;
}

// What a small phone that shrinks the page for its on-screen keyboard leaves of it.
const KEYBOARD_UP = { width: 360, height: 380 };

test('the join form stays whole above an on-screen keyboard', async (t) => {
    for (const locale of ['en-GB', 'de-AT']) {
        const phone = await scan(t, { locale, viewport: KEYBOARD_UP });
        await phone.evaluate(async () => void (await document.fonts.ready));
        await phone.screenshot(`${locale}-keyboard-join`);
        assert.deepEqual(await phone.evaluate(findFlaws), [], locale);
    }
});

for (const locale of ['en-GB', 'de-AT', 'es-ES', 'fr-CA', 'it-IT', 'pt-BR']) {
    test(`every screen fits a small phone either way up, in ${locale}`, async (t) => {
        const flaws = [];
        for (const [orientation, viewport] of Object.entries({ portrait: PORTRAIT, landscape: LANDSCAPE })) {
            const phone = await scan(t, { locale, viewport });
            async function inspect(view, selector) {
                await phone.waitFor(selector);
                await phone.evaluate(async () => void (await document.fonts.ready));
                flaws.push(...(await phone.evaluate(findFlaws)).map((flaw) => `${orientation} ${view}: ${flaw}`));
                await phone.screenshot(`${locale}-${orientation}-${view}`);
            }

            await inspect('join', '.join');
            assert.equal(await phone.attribute('html', 'lang'), locale.slice(0, 2));
            const turnedAway = await echo.connectionAfter(() => phone.join('Robin'));
            const host = await echo.connectionAfter(async () => {
                turnedAway.send({ id: 66 });
                await inspect('full', '.full');
            });
            host.send(from.seat(0));
            for (const [view, messages, selector] of VIEWS) {
                host.send(...messages);
                await inspect(view, selector);
            }
            host.send(from.waiting(false));
            await phone.press('help');
            for (let page = 0; page < 4; page++) {
                await inspect(`help-${page}`, `.help[data-page="${page}"]`);
                await phone.press('help-next');
            }
        }
        assert.deepEqual(flaws, []);
    });
}
