const REDIAL_MS = 1000;
const WELCOME_TIMEOUT_MS = 5000;

/** The socket to the host. Once opened it keeps coming back by itself, until the host refuses the hello. */
export class Link {
    #listener;
    #hello = null;
    #socket = null;
    #welcomed = false;
    #timer = 0;

    /** `listener` has onWelcome(), onMessage(message), onRefused(reason) and onLost(). */
    constructor(listener) {
        this.#listener = listener;
        addEventListener('offline', () => this.#socket && this.#lose());
        addEventListener('online', () => this.#probe());
        document.addEventListener('visibilitychange', () => document.hidden || this.#wake());
        addEventListener('pageshow', (event) => event.persisted && this.#wake());
    }

    open(hello) {
        this.#hello = hello;
        this.#dial();
    }

    /** Input made while the link is down is dropped: played late, it would do harm. */
    send(frame) {
        if (this.#welcomed) this.#socket.send(JSON.stringify(frame));
    }

    redialAfter(milliseconds) {
        this.#hangUp();
        this.#timer = setTimeout(() => this.#dial(), milliseconds);
    }

    #dial() {
        this.#hangUp();
        const socket = new WebSocket(`${location.protocol === 'https:' ? 'wss' : 'ws'}://${location.host}/link`);
        socket.onopen = () => socket.send(JSON.stringify({ hello: this.#hello }));
        socket.onmessage = (event) => this.#receive(JSON.parse(event.data));
        socket.onclose = () => this.#lose();
        this.#socket = socket;
        this.#timer = setTimeout(() => this.#lose(), WELCOME_TIMEOUT_MS);
    }

    #receive(frame) {
        if ('id' in frame) {
            this.#listener.onMessage(frame);
        } else if (frame.welcome) {
            clearTimeout(this.#timer);
            this.#welcomed = true;
            this.#listener.onWelcome();
        } else if (frame.refused) {
            this.#hangUp();
            this.#listener.onRefused(frame.refused.reason);
        }
    }

    // A socket that died while the phone slept looks open until something is written to it, and one that the browser
    // closed while it kept the page away may never have said so.
    #wake() {
        if (this.#socket?.readyState > WebSocket.OPEN) this.#lose();
        else this.#probe();
    }

    #probe() {
        if (this.#welcomed) this.send({ profile: { name: this.#hello.name } });
    }

    #lose() {
        this.redialAfter(REDIAL_MS);
        this.#listener.onLost();
    }

    #hangUp() {
        clearTimeout(this.#timer);
        this.#welcomed = false;
        if (!this.#socket) return;
        this.#socket.onopen = this.#socket.onmessage = this.#socket.onclose = null;
        this.#socket.close();
        this.#socket = null;
    }
}
