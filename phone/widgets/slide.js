import { el, icon, picture } from '../lib/dom.js';
import { onHold } from '../lib/touch.js';
import { Msg } from '../protocol.js';
import { REPORT_MS, Widget } from './widget.js';

/** A plunger: pull it down to load a spring, let go to launch. The pull counts from wherever the finger lands. */
export class SlideWidget extends Widget {
    #knob = el('div', 'knob cap', icon('pull'));
    #track = el('div', 'track socket', picture('coil', 'coil'), this.#knob);
    #startY = 0;
    #compression = 0;
    #reported = 0;
    #timer = 0;

    constructor(app, controlIndex) {
        super(app, controlIndex, 'slide', 'PHONE_HINT_SLIDE');
        this.face.append(this.#track);
        onHold(this.element, {
            start: (event) => this.#grab(event),
            move: (event) => this.#pull(event),
            end: () => this.#letGo(),
        });
    }

    #grab({ clientY }) {
        this.#startY = clientY;
        this.#report({ justPressed: true });
        this.#timer = setInterval(() => this.#reportPull(), REPORT_MS);
    }

    #pull({ clientY }) {
        const travel = this.#track.offsetHeight - this.#track.offsetWidth;
        this.#setCompression(Math.min(Math.max((clientY - this.#startY) / travel, 0), 1));
    }

    #letGo() {
        clearInterval(this.#timer);
        // The spring launches with what it was told before the release, so a quick flick has to be reported first.
        this.#reportPull();
        this.#report({ pressing: false, justReleased: true });
        this.#setCompression(0);
    }

    #setCompression(compression) {
        this.#compression = Math.round(compression * 1000) / 1000;
        this.#track.style.setProperty('--pull', compression);
    }

    #reportPull() {
        if (this.#compression !== this.#reported) this.#report({});
    }

    #report({ pressing = true, justPressed = false, justReleased = false }) {
        this.#reported = this.#compression;
        this.send(Msg.SpringManipulated, { pressing, justPressed, justReleased, compression: this.#compression });
    }
}
