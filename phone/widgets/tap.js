import { el, icon } from '../lib/dom.js';
import { onHold } from '../lib/touch.js';
import { Msg } from '../protocol.js';
import { Widget } from './widget.js';

/** An arcade button. Most traps act on the press; some doors follow the finger, and fans count the presses. */
export class TapWidget extends Widget {
    constructor(app, controlIndex) {
        super(app, controlIndex, 'tap', 'PHONE_HINT_TAP');
        this.face.append(el('div', 'socket', el('div', 'cap', icon('tap'))));
        onHold(this.element, { start: () => this.#report(true), end: () => this.#report(false), drumming: true });
    }

    #report(down) {
        this.send(Msg.TapChanged, { status: down, justPressed: down });
    }
}
