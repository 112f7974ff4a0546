import { el, icon } from '../lib/dom.js';
import { onTurn } from '../lib/motion.js';
import { offsetFromCentre, onHold } from '../lib/touch.js';
import { Msg } from '../protocol.js';
import { JOLT } from './ball.js';
import { Widget } from './widget.js';

/** What the two turning widgets share: a step either way, by touching that half of the panel or turning the phone. */
export class TurnWidget extends Widget {
    #keys = new Map([
        [-1, el('div', 'cap', icon('turn_left'))],
        [1, el('div', 'cap', icon('turn_right'))],
    ]);

    /** `gauge` is the instrument between the two keys, and `swing(direction)` moves it. */
    constructor(app, controlIndex, name, gauge, swing) {
        super(app, controlIndex, name, 'PHONE_HINT_TURN');
        this.element.classList.add('turn');
        this.face.append(el('div', 'rig', el('div', 'gauge socket', gauge), ...this.#keys.values()));
        const step = (direction) => {
            this.#report(direction);
            this.#keys.get(direction).animate({ scale: ['0.84', '1'] }, { duration: 220, easing: 'ease-out' });
            swing(direction);
        };
        onHold(this.element, {
            start: (event) => step(offsetFromCentre(this.element, event).x < 0 ? -1 : 1),
            drumming: true,
        });
        onTurn(this.signal, step);
    }

    #report(direction) {
        this.send(Msg.AccelGyroTurned, { direction });
        // An elastic bed may be wired to any motion widget, and hears only this.
        this.send(Msg.AccelGyroAngularVelocityChanged, { angularVelocityAverage: JOLT });
    }
}
