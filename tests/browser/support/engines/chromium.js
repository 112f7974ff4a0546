// Chromium through playwright-core, with touch from the DevTools protocol, which knows any number of fingers.
import { chromium } from 'playwright-core';
import { LibraryTab, onPath } from './library-page.js';

export const name = 'chromium';
export const fingers = Infinity;

export async function launch() {
    const executablePath = onPath('chromium');
    const browser = await chromium.launch({ executablePath });
    return {
        open: (options) => Tab.open(browser, options),
        close: () => browser.close(),
    };
}

/** A page. Those of one phone share its context, and so its storage and its faults. */
class Tab extends LibraryTab {
    #cdp;
    #fingers = new Map();

    static async open(browser, { viewport, locale }) {
        const context = await browser.newContext({ viewport, locale, isMobile: true, hasTouch: true });
        return Tab.#in(context, []);
    }

    static async #in(context, faults) {
        const page = await context.newPage();
        const tab = new Tab(page, faults);
        tab.#cdp = await context.newCDPSession(page);
        return tab;
    }

    newTab() {
        return Tab.#in(this.page.context(), this.faults);
    }

    down(id, x, y) {
        this.#fingers.set(id, { id, x, y });
        return this.#touch('touchStart', [...this.#fingers.values()]);
    }

    move(id, x, y) {
        this.#fingers.set(id, { id, x, y });
        return this.#touch('touchMove', [...this.#fingers.values()]);
    }

    up(id) {
        const point = this.#fingers.get(id);
        this.#fingers.delete(id);
        return this.#touch('touchEnd', [point]);
    }

    setOffline(offline) {
        return this.page.context().setOffline(offline);
    }

    screenshot(file) {
        return this.page.screenshot({ path: file, animations: 'disabled' });
    }

    close() {
        return this.page.context().close();
    }

    #touch(type, touchPoints) {
        return this.#cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    }
}
