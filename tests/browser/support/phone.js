import path from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import * as chromium from './engines/chromium.js';
import * as firefox from './engines/firefox.js';
import * as webkit from './engines/webkit.js';
import { PATIENCE_MS, until } from './program.js';

export const PORTRAIT = { width: 360, height: 640 };
export const LANDSCAPE = { width: 667, height: 331 };

const ENGINES = { chromium, firefox, webkit };

/** The browser engine that the tests run on, as ZUPLETS_BROWSER names it. */
export const engine = ENGINES[process.env.ZUPLETS_BROWSER ?? 'chromium'];
if (!engine) throw new Error(`ZUPLETS_BROWSER is one of ${Object.keys(ENGINES)}`);

/** For a test's `skip`: the reason, where this engine cannot put so many fingers on the screen. */
export function lacksFingers(count) {
    return count > engine.fingers && `${engine.name} is driven here with ${engine.fingers} fingers at most`;
}

/** Something that opens phones; it may keep browsers running between them. */
export function launchBrowser() {
    return engine.launch();
}

/** Runs in the page, as do the functions given to `evaluate`. */
function isVisible(element) {
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
}

/** A function for the page, with `isVisible` at hand, that takes one `argument`. */
const inPage = (body) => new Function('argument', `const isVisible = ${isVisible};\n${body}`);

const OFFERED = inPage(`
    return [...document.querySelectorAll('button:enabled')].filter(isVisible).map((one) => one.dataset.action);`);

/** A player's phone, with storage of its own. It knows nothing of the host: it looks at the page and touches it. */
export class Phone {
    #tab;
    #isTab = false;
    #nextFingerId = 0;

    static async open(browser, url, { viewport = PORTRAIT, locale = 'en-GB' } = {}) {
        const phone = new Phone();
        phone.#tab = await browser.open({ viewport, locale });
        await phone.#load(url);
        return phone;
    }

    /** Uncaught exceptions of the page, and files of it that the host did not have; one list for all of its tabs. */
    get faults() {
        return this.#tab.faults;
    }

    /** Closes the phone's browser, or this tab of it. The faults are complete once it is closed. */
    close() {
        return this.#isTab ? this.#tab.closeTab() : this.#tab.close();
    }

    /** Closes the page, asking it first as the browser would, and opens its address again in a new tab. */
    async reopen() {
        const url = await this.#tab.url();
        // The new tab first, since a browser that loses its last window may end its session.
        const next = await this.#tab.newTab();
        await this.#tab.closeTab();
        this.#tab = next;
        await this.#load(url);
    }

    /** Another tab of the same browser on the page's address: the same phone, with its own page. */
    async openTab() {
        const tab = new Phone();
        tab.#tab = await this.#tab.newTab();
        tab.#isTab = true;
        await tab.#load(await this.#tab.url());
        return tab;
    }

    /** Tries to close the page as a player leaving would. True if the browser asked first, and the player stayed. */
    leave() {
        return this.#tab.leave();
    }

    async #load(url) {
        await this.#tab.goto(url);
        // Some engines return from a navigation before the page's modules have run.
        await this.waitFor('.screen');
    }

    /** Runs `script(argument)` in the page, and gives what it returns. */
    evaluate(script, argument) {
        return this.#tab.evaluate(script, argument);
    }

    /** Fills in the first screen and submits it; the code only if the scanned one is not wanted. */
    async join(name, code) {
        await this.fill('input[name=name]', name);
        if (code) await this.fill('input[name=code]', code);
        await this.press('join');
    }

    /** Puts the text into a field as typing would end up, whatever the characters. */
    async fill(selector, value) {
        await this.waitFor(selector);
        await this.evaluate(
            ([selector, value]) => {
                const field = document.querySelector(selector);
                field.focus();
                field.value = value;
                field.dispatchEvent(new Event('input', { bubbles: true }));
                field.dispatchEvent(new Event('change', { bubbles: true }));
            },
            [selector, value],
        );
    }

    /** Waits for a screen, named as its file in phone/screens is. */
    shows(screen, timeout = PATIENCE_MS) {
        return this.waitFor(`.screen.${screen}`, { timeout });
    }

    /** Waits until something matches the selector and is visible; or, with `state`, is 'hidden' or 'detached'. */
    waitFor(selector, { state = 'visible', timeout = PATIENCE_MS } = {}) {
        const check = inPage(`
            const [selector, state] = argument;
            const found = [...document.querySelectorAll(selector)];
            if (state === 'detached') return found.length === 0;
            const seen = found.some(isVisible);
            return state === 'hidden' ? !seen : seen;`);
        return until(
            () => this.evaluate(check, [selector, state]),
            () => `${selector} to be ${state}`,
            timeout,
        );
    }

    /** Waits until these words, a string within an element's text or a pattern for it, are visible. */
    reads(words) {
        const pattern = words instanceof RegExp ? words : new RegExp(words.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'), 'i');
        const probe = ([source, flags]) => {
            const pattern = new RegExp(source, flags);
            const texts = [...document.body.querySelectorAll('*')].map((one) => one.innerText ?? '');
            return texts.some((text) => pattern.test(text.replace(/\s+/g, ' ').trim()));
        };
        return until(() => this.evaluate(probe, [pattern.source, pattern.flags]), () => `the words ${words}`);
    }

    /** The title of the help page on show, or null while the help is closed. */
    helpTitle() {
        return this.evaluate(() => {
            const help = document.querySelector('.help');
            return help && !help.hidden ? help.querySelector('.page:not([hidden]) h1').textContent : null;
        });
    }

    button(action) {
        return `[data-action="${action}"]`;
    }

    widget(controlIndex) {
        return `.widget[data-control="${controlIndex}"] .face`;
    }

    /** The actions of the buttons that can be pressed now, in the page's order. */
    offered() {
        return this.evaluate(OFFERED);
    }

    /** The widgets on show, as {name, controlIndex}. */
    widgets() {
        return this.evaluate(() =>
            [...document.querySelectorAll('.widget')].map(({ dataset }) => ({
                name: dataset.widget,
                controlIndex: Number(dataset.control),
            })),
        );
    }

    /** The mark that each widget wears, as {controlIndex, mark}, in the page's order. */
    marks() {
        return this.evaluate(() =>
            [...document.querySelectorAll('.widget')].map(({ dataset }) => ({
                controlIndex: Number(dataset.control),
                mark: dataset.mark,
            })),
        );
    }

    /** The attribute of the first element that matches, or null. */
    attribute(selector, name) {
        return this.evaluate(([selector, name]) => document.querySelector(selector)?.getAttribute(name) ?? null, [
            selector,
            name,
        ]);
    }

    text(selector) {
        return this.evaluate((selector) => document.querySelector(selector)?.textContent ?? null, selector);
    }

    count(selector) {
        return this.evaluate((selector) => document.querySelectorAll(selector).length, selector);
    }

    /** Taps a button, once it is there and enabled. */
    async press(action) {
        const target = `${this.button(action)}:enabled`;
        await this.waitFor(target);
        await this.tap(target);
    }

    async tap(target, offset) {
        await (await this.touch(target, offset)).lift();
    }

    /** Puts one more finger down, `offset` pixels from the target's centre. Its moves count from that centre too. */
    async touch(target, offset = { x: 0, y: 0 }) {
        await this.waitFor(target);
        const { x, y } = await this.evaluate((selector) => {
            const { left, top, width, height } = document.querySelector(selector).getBoundingClientRect();
            return { x: left + width / 2, y: top + height / 2 };
        }, target);
        const id = this.#nextFingerId++;
        const at = (to) => [Math.round(x + to.x), Math.round(y + to.y)];
        await this.#tab.down(id, ...at(offset));
        return {
            moveTo: (to) => this.#tab.move(id, ...at(to)),
            lift: () => this.#tab.up(id),
        };
    }

    /** Cranks a spin wheel, clockwise for positive degrees. The finger is returned still on the wheel. */
    async crank(target, degrees) {
        const radians = (degrees * Math.PI) / 180;
        const onRim = (angle) => ({ x: 70 * Math.cos(angle), y: 70 * Math.sin(angle) });
        const finger = await this.touch(target, onRim(0));
        const steps = Math.ceil(Math.abs(degrees) / 30);
        for (let step = 1; step <= steps; step++) await finger.moveTo(onRim((radians * step) / steps));
        return finger;
    }

    /** Waits without looking, for what the page times by the clock. */
    pause(milliseconds) {
        return delay(milliseconds);
    }

    /** Reloads the page, saying yes should the browser ask whether to leave it. */
    async reload() {
        await this.#tab.reload();
        await this.waitFor('.screen');
    }

    setOffline(offline) {
        return this.#tab.setOffline(offline);
    }

    /** As when the player locks the phone or switches apps. A page under test is never really hidden. */
    hide() {
        return this.evaluate(() => {
            Object.defineProperty(document, 'hidden', { value: true, configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
        });
    }

    /** Saves a picture if ZUPLETS_SCREENSHOT_DIR names a folder for it; the engine's name ends the file's. */
    async screenshot(name) {
        const folder = process.env.ZUPLETS_SCREENSHOT_DIR;
        if (!folder) return;
        // As the screen stands once it has come in: moving pictures differ from one shot to the next.
        await this.evaluate(async () => {
            for (const animation of document.getAnimations()) {
                try {
                    animation.finish();
                } catch {
                    animation.cancel(); // one that never ends
                }
            }
            await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        });
        await this.#tab.screenshot(path.join(folder, `${name}-${engine.name}.png`));
    }
}
