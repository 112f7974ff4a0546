import { existsSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { PATIENCE_MS } from './program.js';

export const PORTRAIT = { width: 360, height: 640 };
export const LANDSCAPE = { width: 667, height: 331 };

export function launchBrowser() {
    const folders = process.env.PATH.split(path.delimiter);
    const executablePath = folders.map((folder) => path.join(folder, 'chromium')).find(existsSync);
    if (!executablePath) throw new Error('The browser tests need chromium on the PATH');
    return chromium.launch({ executablePath });
}

/** A player's phone, with storage of its own. It knows nothing of the host: it looks at the page and touches it. */
export class Phone {
    /** Uncaught exceptions of the page, and files of it that the host did not have. */
    faults = [];
    page;
    #touchscreen;
    #fingers = new Map();
    #nextFingerId = 0;

    static async open(browser, url, { viewport = PORTRAIT, locale = 'en-GB' } = {}) {
        const phone = new Phone();
        const context = await browser.newContext({ viewport, locale, isMobile: true, hasTouch: true });
        context.setDefaultTimeout(PATIENCE_MS);
        await phone.#load(context, url);
        return phone;
    }

    close() {
        return this.page.context().close();
    }

    /** Closes the page, asking it first as the browser would, and opens its address again in a new tab. */
    async reopen() {
        const url = this.page.url();
        await this.page.close({ runBeforeUnload: true });
        await this.#load(this.page.context(), url);
    }

    /** Another tab of the same browser on the page's address: the same phone, with its own page. */
    async openTab() {
        const tab = new Phone();
        tab.faults = this.faults;
        await tab.#load(this.page.context(), this.page.url());
        return tab;
    }

    /** Reloads the page, saying yes should the browser ask whether to leave it. */
    async reload() {
        const agree = (dialog) => dialog.type() === 'beforeunload' && dialog.accept();
        this.page.on('dialog', agree);
        await this.page.reload();
        this.page.off('dialog', agree);
    }

    /** Tries to close the page as a player leaving would. True if the browser asked first, and the player stayed. */
    async leave() {
        const asked = this.page.waitForEvent('dialog').then(async (dialog) => {
            await dialog.dismiss();
            return dialog.type() === 'beforeunload';
        });
        const closed = this.page.waitForEvent('close').then(() => false);
        await this.page.close({ runBeforeUnload: true });
        return Promise.race([asked, closed]);
    }

    async #load(context, url) {
        this.page = await context.newPage();
        this.page.on('pageerror', (error) => this.faults.push(error.message));
        this.page.on('response', (response) => response.status() >= 400 && this.faults.push(response.url()));
        this.#touchscreen = await context.newCDPSession(this.page);
        await this.page.goto(url);
    }

    /** Fills in the first screen and submits it; the code only if the scanned one is not wanted. */
    async join(name, code) {
        await this.page.fill('input[name=name]', name);
        if (code) await this.page.fill('input[name=code]', code);
        await this.press('join');
    }

    /** Waits for a screen, named as its file in phone/screens is. */
    shows(screen, timeout = PATIENCE_MS) {
        return this.page.waitForSelector(`.screen.${screen}`, { timeout });
    }

    /** Waits until these words are visible. */
    reads(words) {
        return this.page.getByText(words).first().waitFor();
    }

    /** The title of the help page on show, or null while the help is closed. */
    helpTitle() {
        return this.page.evaluate(() => {
            const help = document.querySelector('.help');
            return help && !help.hidden ? help.querySelector('.page:not([hidden]) h1').textContent : null;
        });
    }

    button(action) {
        return this.page.locator(`[data-action="${action}"]`);
    }

    /** The actions of the buttons that can be pressed now, in the page's order. */
    offered() {
        return this.page.locator('button:enabled:visible').evaluateAll((all) => all.map((one) => one.dataset.action));
    }

    /** The widgets on show, as {name, controlIndex}. */
    widgets() {
        return this.page.locator('.widget').evaluateAll((all) =>
            all.map(({ dataset }) => ({ name: dataset.widget, controlIndex: Number(dataset.control) })),
        );
    }

    /** The mark that each widget wears, as {controlIndex, mark}, in the page's order. */
    marks() {
        return this.page.locator('.widget').evaluateAll((all) =>
            all.map(({ dataset }) => ({ controlIndex: Number(dataset.control), mark: dataset.mark })),
        );
    }

    widget(controlIndex) {
        return this.page.locator(`.widget[data-control="${controlIndex}"] .face`);
    }

    /** Taps a button, once it is there and enabled. */
    async press(action) {
        await this.page.waitForSelector(`[data-action="${action}"]:enabled`);
        await this.tap(this.button(action));
    }

    async tap(target, offset) {
        await (await this.touch(target, offset)).lift();
    }

    /** Puts one more finger down, `offset` pixels from the target's centre. Its moves count from that centre too. */
    async touch(target, offset = { x: 0, y: 0 }) {
        const box = await target.boundingBox();
        const id = this.#nextFingerId++;
        const place = (type, { x, y }) => {
            this.#fingers.set(id, { id, x: box.x + box.width / 2 + x, y: box.y + box.height / 2 + y });
            return this.#dispatch(type, [...this.#fingers.values()]);
        };
        await place('touchStart', offset);
        return {
            moveTo: (to) => place('touchMove', to),
            lift: () => {
                const point = this.#fingers.get(id);
                this.#fingers.delete(id);
                return this.#dispatch('touchEnd', [point]);
            },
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

    setOffline(offline) {
        return this.page.context().setOffline(offline);
    }

    /** As when the player locks the phone or switches apps. A headless page is never really hidden. */
    hide() {
        return this.page.evaluate(() => {
            Object.defineProperty(document, 'hidden', { value: true, configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
        });
    }

    /** Saves a picture if ZUPLETS_SCREENSHOT_DIR names a folder for it. */
    async screenshot(name) {
        const folder = process.env.ZUPLETS_SCREENSHOT_DIR;
        if (folder) await this.page.screenshot({ path: path.join(folder, `${name}.png`), animations: 'disabled' });
    }

    #dispatch(type, touchPoints) {
        return this.#touchscreen.send('Input.dispatchTouchEvent', { type, touchPoints });
    }
}
