// Chromium through playwright-core, with touch from the DevTools protocol, which knows any number of fingers.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const name = 'chromium';
export const fingers = Infinity;

export async function launch() {
    const folders = process.env.PATH.split(path.delimiter);
    const executablePath = folders.map((folder) => path.join(folder, 'chromium')).find(existsSync);
    if (!executablePath) throw new Error('The browser tests need chromium on the PATH');
    const browser = await chromium.launch({ executablePath });
    return {
        open: (options) => Tab.open(browser, options),
        close: () => browser.close(),
    };
}

class Tab {
    faults = [];
    #page;
    #cdp;
    #fingers = new Map();

    static async open(browser, { viewport, locale }) {
        const tab = new Tab();
        const context = await browser.newContext({ viewport, locale, isMobile: true, hasTouch: true });
        tab.#page = await context.newPage();
        tab.#page.on('pageerror', (error) => tab.faults.push(error.message));
        tab.#page.on('response', (response) => response.status() >= 400 && tab.faults.push(response.url()));
        tab.#cdp = await context.newCDPSession(tab.#page);
        return tab;
    }

    goto(url) {
        return this.#page.goto(url);
    }

    reload() {
        return this.#page.reload();
    }

    evaluate(script, argument) {
        return this.#page.evaluate(script, argument);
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
        return this.#page.context().setOffline(offline);
    }

    screenshot(file) {
        return this.#page.screenshot({ path: file, animations: 'disabled' });
    }

    close() {
        return this.#page.context().close();
    }

    #touch(type, touchPoints) {
        return this.#cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    }
}
