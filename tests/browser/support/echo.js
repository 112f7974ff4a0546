import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { launchBrowser, Phone } from './phone.js';
import { Program, until } from './program.js';

/** The real link with no game behind it: the test reads what phones send, and speaks for the host. */
class Echo extends Program {
    get events() {
        return this.lines.filter((line) => line.startsWith('{')).map((line) => JSON.parse(line));
    }

    /** Runs `action` and returns the connection that follows from it. */
    async connectionAfter(action) {
        const known = this.events.length;
        await action();
        const { connect, uid, name } = await until(
            () => this.events.slice(known).find((event) => 'connect' in event),
            () => 'a phone to connect',
        );
        return new Connection(this, connect, uid, name);
    }
}

/** The host's end of one phone's socket. */
class Connection {
    #echo;
    #deviceId;
    #taken = 0;
    #skipped = new Set();

    constructor(echo, deviceId, uid, name) {
        this.#echo = echo;
        this.#deviceId = deviceId;
        this.uid = uid;
        this.name = name;
    }

    /** Leaves messages of that id out of what the test reads, such as the badges that a held widget lights. */
    skip(id) {
        this.#skipped.add(id);
        return this;
    }

    send(...messages) {
        for (const message of messages) this.#echo.writeLine(JSON.stringify({ to: this.#deviceId, message }));
    }

    /** Takes the phone's unread messages up to the first that satisfies `isLast`. */
    async takeUntil(isLast) {
        const count = await until(
            () => this.#unread().findIndex(isLast) + 1,
            () => `${isLast} among ${JSON.stringify(this.#unread())}`,
        );
        const messages = this.#unread().slice(0, count);
        this.#taken += count;
        return messages;
    }

    /** What the phone has sent and no test has taken yet. */
    get unread() {
        return this.#unread();
    }

    /** Asserts that exactly these messages come next. */
    async expect(...expected) {
        assert.deepEqual(await this.takeUntil((_, index) => index === expected.length - 1), expected);
    }

    #unread() {
        const sent = this.#echo.events.filter((event) => event.from === this.#deviceId);
        const messages = sent.map((event) => event.message).filter((message) => !this.#skipped.has(message.id));
        return messages.slice(this.#taken);
    }
}

/** Gives a test file one link and one browser. A phone lasts for its test, which fails if the page had a fault. */
export function useEcho() {
    const echo = new Echo();
    let browser;
    before(async () => {
        browser = await launchBrowser();
        await echo.start('link_echo');
    });
    after(() => Promise.all([browser.close(), echo.stop()]));

    async function scan(t, options) {
        const phone = await Phone.open(browser, echo.joinUrl, options);
        t.after(async () => {
            await phone.close();
            assert.deepEqual(phone.faults, []);
        });
        return phone;
    }

    async function join(t, { name = 'Robin', ...options } = {}) {
        const phone = await scan(t, options);
        return { phone, host: await echo.connectionAfter(() => phone.join(name)) };
    }

    return { echo, scan, join };
}
