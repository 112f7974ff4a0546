// WebKitGTK through WebKitWebDriver and its MiniBrowser, spoken to as plain WebDriver over HTTP.
//
// The driver holds one session, so every phone has a driver, a browser and a screen of its own: an X server the
// phone's size, under a window manager that keeps the browser full screen, since a window goes no narrower than
// 447 pixels by itself. The page's language is the one that LANG names, which must be a compiled locale.
import { execFileSync } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { end, start } from '../program.js';

export const name = 'webkit';
// A touch pointer arrives as the mouse and a pen as a second pointer; a third is refused.
export const fingers = 2;
const POINTERS = ['touch', 'pen'];

// Debian puts it in the folder of the machine's architecture.
const BROWSER = readdirSync('/usr/lib')
    .map((folder) => path.join('/usr/lib', folder, 'webkit2gtk-4.1/MiniBrowser'))
    .find(existsSync);
const TOOLBAR_PX = 38; // the browser's own bar above the page
// A command waits for the page to load, and a new session for the browser to start. Any of them, or an X server,
// that takes longer than this hangs.
const ANSWER_MS = 120_000;
let locales = ''; // the folder of this run's compiled locales, made on first need

process.on('exit', () => {
    if (locales) rmSync(locales, { recursive: true, force: true });
});

/** Closing it closes every phone that it opened, so that a test that failed half way leaves none running. */
export async function launch() {
    if (!BROWSER) throw new Error('The browser tests need the MiniBrowser of libwebkit2gtk-4.1-0');
    const sessions = new Set();
    return {
        open: (options) => Tab.open(options, sessions),
        close: async () => {
            for (const session of sessions) await session.close();
        },
    };
}

function startQuietly(command, args, options) {
    return start(command, args, { stdio: 'ignore', ...options });
}

/** The driver, the window manager and the X server are not ours to test: one that hangs is killed. */
async function stop(child) {
    if (child) await end(child);
}

/**
 * Compiles the locale, once per run, into a folder that needs no rights and that no other run writes to at the same
 * time, and gives its name.
 */
function compiledLocale(locale) {
    const name = `${locale.replace('-', '_')}.UTF-8`;
    locales ||= mkdtempSync(path.join(tmpdir(), 'zuplets-locales-'));
    const folder = path.join(locales, name);
    if (!existsSync(folder)) {
        try {
            execFileSync('localedef', ['-i', locale.replace('-', '_'), '-f', 'UTF-8', folder]);
        } catch (error) {
            // It warns with status 1 and still writes the locale.
            if (!existsSync(folder)) throw error;
        }
    }
    return name;
}

async function freePort() {
    const server = net.createServer().listen(0, '127.0.0.1');
    await once(server, 'listening');
    const { port } = server.address();
    server.close();
    return port;
}

/** An X server of the given size; it picks a free display and tells it. */
async function screen({ width, height }) {
    const server = start('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'], {
        stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    });
    // Killed, it closes the pipe and says nothing.
    const late = setTimeout(() => server.kill('SIGKILL'), ANSWER_MS);
    let said = '';
    for await (const chunk of server.stdio[3]) {
        said += chunk;
        if (said.includes('\n')) break;
    }
    clearTimeout(late);
    if (!said.trim()) throw new Error('Xvfb did not start');
    return { server, display: `:${said.trim()}` };
}

/**
 * Forwards the page's connections to the host, so that they can be cut as a phone's network drops. Host and Origin
 * are put back to the host's own, so that the host sees what a phone on its address would send.
 */
class Relay {
    #sockets = new Set();
    #offline = false;
    #server;

    static async open(target) {
        const relay = new Relay();
        relay.#server = net.createServer((socket) => relay.#accept(socket, target));
        relay.#server.listen(0, '127.0.0.1');
        await once(relay.#server, 'listening');
        relay.port = relay.#server.address().port;
        return relay;
    }

    #accept(phone, target) {
        if (this.#offline) return phone.destroy();
        const host = net.connect(Number(target.port), target.hostname);
        const ours = new RegExp(`^((?:Host|Origin):[^\\r\\n]*:)${this.port}\\r$`, 'gim');
        phone.on('data', (data) => host.write(data.toString('latin1').replace(ours, `$1${target.port}\r`), 'latin1'));
        host.pipe(phone);
        for (const socket of [phone, host]) {
            this.#sockets.add(socket);
            socket.on('close', () => this.#sockets.delete(socket));
            socket.on('error', () => {});
        }
        phone.on('close', () => host.destroy());
        host.on('close', () => phone.destroy());
    }

    setOffline(offline) {
        this.#offline = offline;
        if (offline) for (const socket of this.#sockets) socket.destroy();
    }

    close() {
        this.setOffline(true);
        this.#server.close();
    }
}

/** One phone: its screen, driver, browser and relay. Its windows are the phone's tabs, with one storage. */
class Session {
    faults = [];
    route = '';
    relay = null;
    closed = false;
    #children = [];
    #driver = '';
    #window = '';

    async start(viewport, locale) {
        const { server, display } = await screen({ width: viewport.width, height: viewport.height + TOOLBAR_PX });
        this.#children.push(server);
        const lang = compiledLocale(locale);
        // The page is painted and composited by the processor: on a display without a GPU, the browser's painting
        // through the software GL crashes the page's process now and then.
        const painting = { WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1', WEBKIT_DISABLE_COMPOSITING_MODE: '1' };
        const env = { ...process.env, ...painting, DISPLAY: display, LANG: lang, LOCPATH: locales };
        delete env.LC_ALL;
        this.#children.push(startQuietly('matchbox-window-manager', ['-use_titlebar', 'no'], { env }));
        const port = await freePort();
        this.#children.push(startQuietly('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { env }));
        this.#driver = `http://127.0.0.1:${port}`;
        for (let tries = 0; !(await this.#ready()); tries++) {
            if (tries > 200) throw new Error('WebKitWebDriver did not start');
            await delay(20);
        }
        const options = { binary: BROWSER, args: ['--automation'] };
        // A page that asks before it is left is left all the same by a reload.
        const capabilities = { 'webkitgtk:browserOptions': options, unhandledPromptBehavior: 'accept' };
        const { sessionId } = await this.call('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
        this.route = `/session/${sessionId}`;
        this.#window = await this.call('GET', `${this.route}/window`);
        return this.#window;
    }

    async #ready() {
        try {
            const signal = AbortSignal.timeout(1000);
            return (await (await fetch(`${this.#driver}/status`, { signal })).json()).value.ready;
        } catch {
            return false;
        }
    }

    async call(method, route, body) {
        try {
            return await this.#send(method, route, body);
        } catch (error) {
            if (error.name !== 'TimeoutError') throw error;
            throw new Error(`WebKitWebDriver did not answer ${method} ${route} within ${ANSWER_MS / 1000} s`);
        }
    }

    async #send(method, route, body) {
        const response = await fetch(this.#driver + route, {
            method,
            headers: { 'content-type': 'application/json' },
            body: body && JSON.stringify(body),
            signal: AbortSignal.timeout(ANSWER_MS),
        });
        const { value } = await response.json();
        if (!response.ok) throw new Error(`WebKitWebDriver: ${value.error}: ${value.message}`);
        return value;
    }

    /** Commands go to the window in front, so a tab brings its own to the front first. */
    async use(window) {
        if (window === this.#window) return;
        await this.call('POST', `${this.route}/window`, { handle: window });
        this.#window = window;
    }

    async newWindow() {
        const { handle } = await this.call('POST', `${this.route}/window/new`, { type: 'tab' });
        return handle;
    }

    async closeWindow(window) {
        await this.use(window);
        await this.call('DELETE', `${this.route}/window`);
        this.#window = '';
    }

    async close() {
        if (this.closed) return;
        this.closed = true;
        if (this.route) await this.call('DELETE', this.route).catch(() => {});
        this.relay?.close();
        for (const child of this.#children.reverse()) await stop(child);
    }
}

/** A window of the phone's browser. */
class Tab {
    #session;
    #window;
    #pointers = new Map(); // finger -> pointer

    constructor(session, window) {
        this.#session = session;
        this.#window = window;
    }

    static async open({ viewport, locale }, sessions) {
        const session = new Session();
        sessions.add(session);
        try {
            const tab = new Tab(session, await session.start(viewport, locale));
            const size = await tab.evaluate(() => [innerWidth, innerHeight]);
            if (String(size) !== String([viewport.width, viewport.height])) {
                const wanted = `${viewport.width},${viewport.height}`;
                throw new Error(`The page is ${size}, not ${wanted}: is the toolbar's height right?`);
            }
            return tab;
        } catch (error) {
            await session.close();
            throw error;
        }
    }

    get faults() {
        return this.#session.faults;
    }

    async newTab() {
        return new Tab(this.#session, await this.#session.newWindow());
    }

    async url() {
        return this.#call('GET', '/url');
    }

    async goto(url) {
        this.#session.relay ??= await Relay.open(new URL(url));
        const relayed = new URL(url);
        relayed.port = this.#session.relay.port;
        await this.#call('POST', '/url', { url: relayed.href });
        await this.#hook();
    }

    async reload() {
        await this.#collect();
        await this.#call('POST', '/refresh', {});
        await this.#hook();
    }

    /**
     * The driver closes a window without asking the page, so the page is asked as the browser would: by a
     * beforeunload event, which it cancels to keep the player. Then the window stays, whatever the answer.
     */
    leave() {
        return this.evaluate(() => {
            const event = new Event('beforeunload', { cancelable: true });
            dispatchEvent(event);
            return event.defaultPrevented;
        });
    }

    /** Closes this window, unless the phone has been closed meanwhile. */
    async closeTab() {
        if (this.#session.closed) return;
        await this.#collect().catch(() => {});
        await this.#session.closeWindow(this.#window);
    }

    evaluate(script, argument = null) {
        return this.#call('POST', '/execute/sync', { script: `return (${script})(arguments[0])`, args: [argument] });
    }

    down(id, x, y) {
        const pointer = POINTERS.find((one) => ![...this.#pointers.values()].includes(one));
        if (!pointer) throw new Error(`WebKitWebDriver has ${fingers} fingers at most`);
        this.#pointers.set(id, pointer);
        return this.#act(pointer, { type: 'pointerMove', x, y }, { type: 'pointerDown', button: 0 });
    }

    move(id, x, y) {
        return this.#act(this.#pointers.get(id), { type: 'pointerMove', x, y });
    }

    up(id) {
        const pointer = this.#pointers.get(id);
        this.#pointers.delete(id);
        return this.#act(pointer, { type: 'pointerUp', button: 0 });
    }

    setOffline(offline) {
        this.#session.relay.setOffline(offline);
    }

    async screenshot(file) {
        writeFileSync(file, Buffer.from(await this.#call('GET', '/screenshot'), 'base64'));
    }

    /** Closes the phone: every tab of it. */
    async close() {
        await this.#collect().catch(() => {});
        await this.#session.close();
    }

    async #call(method, route, body) {
        await this.#session.use(this.#window);
        return this.#session.call(method, this.#session.route + route, body);
    }

    #act(pointer, ...actions) {
        const source = { type: 'pointer', id: pointer, parameters: { pointerType: pointer }, actions };
        return this.#call('POST', '/actions', { actions: [source] });
    }

    // There is no console channel, so a hook in the page gathers its faults until the next navigation.
    #hook() {
        return this.evaluate(() => {
            window.faultsSeen = [];
            const seen = (text) => window.faultsSeen.push(text);
            // In the capture phase, it also hears of files that failed to load.
            const failed = ({ message, target }) => seen(message || String(target.src ?? target.href));
            addEventListener('error', failed, true);
            addEventListener('unhandledrejection', (event) => seen(String(event.reason)));
        });
    }

    async #collect() {
        const seen = await this.evaluate(() => {
            const failed = performance.getEntriesByType('resource').filter((entry) => entry.responseStatus >= 400);
            return [...(window.faultsSeen ?? []), ...failed.map((entry) => entry.name)];
        });
        this.faults.push(...seen);
    }
}
