// What the engines driven through a library's page share: Playwright's and Puppeteer's pages answer alike here.
import { existsSync } from 'node:fs';
import path from 'node:path';

/** The browser's program, found as the shell would. */
export function onPath(program) {
    const folders = process.env.PATH.split(path.delimiter);
    const found = folders.map((folder) => path.join(folder, program)).find(existsSync);
    if (!found) throw new Error(`The browser tests need ${program} on the PATH`);
    return found;
}

/** A page of a phone, whose faults go to a list that all pages of that phone share. */
export class LibraryTab {
    faults;
    /** The library's page, for what each engine does its own way. */
    page;

    /** `expected` tells the page's errors that are no fault of it. */
    constructor(page, faults, expected = () => false) {
        this.page = page;
        this.faults = faults;
        page.on('pageerror', (error) => expected(error.message) || faults.push(error.message));
        page.on('response', (response) => response.status() >= 400 && faults.push(response.url()));
    }

    url() {
        return this.page.url();
    }

    goto(url) {
        return this.page.goto(url);
    }

    /** Reloads, saying yes should the page ask whether to leave it. */
    async reload() {
        const agree = (dialog) => dialog.type() === 'beforeunload' && dialog.accept();
        this.page.on('dialog', agree);
        await this.page.reload();
        this.page.off('dialog', agree);
    }

    /** Closes the page as a player would. True if the page asked first, and the player stayed. */
    async leave() {
        const asked = new Promise((resolve) =>
            this.page.once('dialog', async (dialog) => {
                await dialog.dismiss();
                resolve(dialog.type() === 'beforeunload');
            }),
        );
        const closed = new Promise((resolve) => this.page.once('close', () => resolve(false)));
        await this.page.close({ runBeforeUnload: true });
        return Promise.race([asked, closed]);
    }

    /** Closes this page, unless the phone has been closed meanwhile. */
    async closeTab() {
        if (!this.page.isClosed()) await this.page.close({ runBeforeUnload: true });
    }

    evaluate(script, argument) {
        return this.page.evaluate(script, argument);
    }
}
