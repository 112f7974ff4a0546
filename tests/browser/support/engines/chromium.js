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

/** A page. Those of one phone share its context, and so its storage and its faults. */
class Tab {
    faults;
    #page;
    #cdp;
    #fingers = new Map();

    static async open(browser, { viewport, locale }) {
        const context = await browser.newContext({ viewport, locale, isMobile: true, hasTouch: true });
        return Tab.#in(context, []);
    }

    static async #in(context, faults) {
        const tab = new Tab();
        tab.faults = faults;
        tab.#page = await context.newPage();
        tab.#page.on('pageerror', (error) => faults.push(error.message));
        tab.#page.on('response', (response) => response.status() >= 400 && faults.push(response.url()));
        tab.#cdp = await context.newCDPSession(tab.#page);
        return tab;
    }

    newTab() {
        return Tab.#in(this.#page.context(), this.faults);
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
        const asked = this.#page.waitForEvent('dialog').then(async (dialog) => {
            await dialog.dismiss();
            return dialog.type() === 'beforeunload';
        });
        const closed = this.#page.waitForEvent('close').then(() => false);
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
