// Firefox ESR through puppeteer-core over WebDriver BiDi, which gives real touch with several fingers.
// Its language is the browser's, so each language gets a browser of its own, kept for the test file.
import puppeteer from 'puppeteer-core';
import { LibraryTab, onPath } from './library-page.js';

export const name = 'firefox';
export const fingers = Infinity;

// Firefox reports a socket that cannot connect, or that the host closes, as an error of the page. The page expects
// both: it dials again while offline, and the host stops at the end of a test.
const SOCKET_TROUBLE = /^(Firefox can.t establish a connection to the server at|The connection to) wss?:\/\//;

export async function launch() {
    const executablePath = onPath('firefox-esr');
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
class Tab extends LibraryTab {
    #context;
    #viewport;
    #fingers = new Map();

    static async open(browser, { viewport }) {
        return Tab.#in(await browser.createBrowserContext(), viewport, []);
    }

    static async #in(context, viewport, faults) {
        const page = await context.newPage();
        await page.setViewport({ ...viewport, isMobile: true, hasTouch: true });
        const tab = new Tab(page, faults, (message) => SOCKET_TROUBLE.test(message));
        tab.#context = context;
        tab.#viewport = viewport;
        return tab;
    }

    newTab() {
        return Tab.#in(this.#context, this.#viewport, this.faults);
    }

    async down(id, x, y) {
        this.#fingers.set(id, await this.page.touchscreen.touchStart(x, y));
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
        return this.page.setOfflineMode(offline);
    }

    screenshot(file) {
        return this.page.screenshot({ path: file });
    }

    close() {
        return this.#context.close();
    }
}
