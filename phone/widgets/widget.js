import { el } from '../lib/dom.js';
import { text } from '../lib/texts.js';

/** How often a widget that is being dragged reports to the host. */
export const REPORT_MS = 33;
const MAX_SEQ_NUMBER = 32767;

/** One control of the level. The whole panel is the target, since the player's eyes are on the television. */
export class Widget {
    #app;
    #controlIndex;
    #seqNumber = 0;
    #lifetime = new AbortController();

    constructor(app, controlIndex, name, hintTerm) {
        this.#app = app;
        this.#controlIndex = controlIndex;
        this.face = el('div', 'face');
        this.element = el('div', `widget ${name}`, this.face, el('p', 'hint', text(hintTerm)));
        this.element.dataset.widget = name;
        this.element.dataset.control = controlIndex;
    }

    /** Aborts when the widget leaves the screen. */
    get signal() {
        return this.#lifetime.signal;
    }

    send(id, members) {
        this.#app.send(id, { controlIndex: this.#controlIndex, seqNumber: this.#seqNumber, ...members });
        this.#seqNumber = this.#seqNumber === MAX_SEQ_NUMBER ? 0 : this.#seqNumber + 1;
    }

    close() {
        this.#lifetime.abort();
    }
}
