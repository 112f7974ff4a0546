import { el, icon } from '../lib/dom.js';
import { text } from '../lib/texts.js';
import { onHold } from '../lib/touch.js';
import { Msg } from '../protocol.js';

/** How often a widget that is being dragged reports to the host. */
export const REPORT_MS = 33;
const MAX_SEQ_NUMBER = 32767;
/**
 * A control's mark, by its place among the player's roles. The television puts the same one beside the trap that the
 * control works, so that two widgets of one kind are told apart by shape, whatever the colour.
 */
export const MARKS = ['star', 'moon', 'bolt'];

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

    /** Shows the mark of the `place`-th role, and lights the control's badges on the television while it is held. */
    mark(place) {
        const name = MARKS[place % MARKS.length];
        const badge = el('div', 'mark disc', icon(`sprites/ui/marks/${name}`));
        badge.dataset.mark = name;
        this.element.append(badge);
        this.element.dataset.mark = name;
        const light = (status) => this.#app.send(Msg.ShowPlayerIndicators, { controlID: this.#controlIndex, status });
        onHold(this.element, { start: () => light(true), end: () => light(false) });
    }

    send(id, members) {
        this.#app.send(id, { controlIndex: this.#controlIndex, seqNumber: this.#seqNumber, ...members });
        this.#seqNumber = this.#seqNumber === MAX_SEQ_NUMBER ? 0 : this.#seqNumber + 1;
    }

    close() {
        this.#lifetime.abort();
    }
}
