// Firefox ESR through puppeteer-core over WebDriver BiDi, which gives real touch with several fingers.
// Its language is the browser's, so each language gets a browser of its own, kept for the test file.
import { existsSync } from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const name = 'firefox';
export const fingers = Infinity;


// Firefox reports a socket that cannot connect, or that the host closes, as an error of the page. The page expects
// both: it dials again while offline, and the host stops at the end of a test.
const SOCKET_TROUBLE = /^(Firefox can.t establish a connection to the server at|The connection to) wss?:\/\//;

export async function launch() {
    const folders = process.env.PATH.split(path.delimiter);
    const executablePath = folders.map((folder) => path.join(folder, 'firefox-esr')).find(existsSync);
    if (!executablePath) throw new Error('The browser tests need firefox-esr on the PATH');
    const browsers = new Map();
    function browserFor(locale) {
        if (!browsers.has(locale)) {
            const prefs = { 'intl.accept_languages': locale, 'intl.locale.requested': locale };
            browsers.set(locale, puppeteer.launch({ browser: 'firefox', executablePath, extraPrefsFirefox: prefs }));
        }
        return browsers.get(locale);
    }
    return {
        open: async (options) => Tab.open(await browserFor(options.locale), options),
        close: async () => {
            for (const browser of browsers.values()) await (await browser).close();
        },
    };
}

/** A page. Those of one phone share its context, and so its storage and its faults. */
class Tab {
    faults;
    #context;
    #viewport;
    #page;
    #fingers = new Map();

    static async open(browser, { viewport }) {
        return Tab.#in(await browser.createBrowserContext(), viewport, []);
    }

    static async #in(context, viewport, faults) {
        const tab = new Tab();
        tab.faults = faults;
        tab.#context = context;
        tab.#viewport = viewport;
        tab.#page = await context.newPage();
        await tab.#page.setViewport({ ...viewport, isMobile: true, hasTouch: true });
        tab.#page.on('pageerror', (error) => SOCKET_TROUBLE.test(error.message) || faults.push(error.message));
        tab.#page.on('response', (response) => response.status() >= 400 && faults.push(response.url()));
        return tab;
    }

    newTab() {
        return Tab.#in(this.#context, this.#viewport, this.faults);
    }

    url() {
        return this.#page.url();
    }

    goto(url) {
        return this.#page.goto(url);
    }

    /** Reloads, saying yes should the page ask whether to leave it. */
    async reload() {
        const agree = (dialog) => dialog.type() === 'beforeunload' && dialog.accept();
        this.#page.on('dialog', agree);
        await this.#page.reload();
        this.#page.off('dialog', agree);
    }

    /** Closes the page as a player would. True if the page asked first, and the player stayed. */
    async leave() {
        const asked = new Promise((resolve) =>
            this.#page.once('dialog', async (dialog) => {
                await dialog.dismiss();
                resolve(dialog.type() === 'beforeunload');
            }),
        );
        const closed = new Promise((resolve) => this.#page.once('close', () => resolve(false)));
        await this.#page.close({ runBeforeUnload: true });
        return Promise.race([asked, closed]);
    }

    /** Closes this page, unless the phone has been closed meanwhile. */
    async closeTab() {
        if (!this.#page.isClosed()) await this.#page.close({ runBeforeUnload: true });
    }

    evaluate(script, argument) {
        return this.#page.evaluate(script, argument);
    }

    async down(id, x, y) {
        this.#fingers.set(id, await this.#page.touchscreen.touchStart(x, y));
    }

    move(id, x, y) {
        return this.#fingers.get(id).move(x, y);
    }

    up(id) {
        const finger = this.#fingers.get(id);
        this.#fingers.delete(id);
        return finger.end();
    }

    setOffline(offline) {
        return this.#page.setOfflineMode(offline);
    }

    screenshot(file) {
        return this.#page.screenshot({ path: file });
    }

    close() {
        return this.#context.close();
    }
}
