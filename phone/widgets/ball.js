import { bounce, el, icon } from '../lib/dom.js';
import { onShakeOrRub } from '../lib/shake-pad.js';
import { Msg } from '../protocol.js';
import { Widget } from './widget.js';

/** The angular velocity reported for an ordinary jolt. The host keeps whole numbers only. */
export const JOLT = 50;

/** A ball on a trampoline: shake the phone, or tap, to throw whoever is on the elastic bed. */
export class BallWidget extends Widget {
    #ball = el('div', 'cap', icon('shake'));
    #bed = el('div', 'bed');

    constructor(app, controlIndex) {
        super(app, controlIndex, 'ball', 'PHONE_HINT_SHAKE');
        this.face.append(el('div', 'rig', this.#bed, this.#ball));
        onShakeOrRub(this.element, this.signal, (strength) => this.#jolt(strength));
    }

    #jolt(strength) {
        this.send(Msg.AccelGyroAngularVelocityChanged, { angularVelocityAverage: Math.round(JOLT * strength) });
        this.#ball.animate({ translate: ['0 14%', '0 -22%', '0 0'] }, { duration: 340, easing: 'ease-out' });
        bounce(this.#bed);
    }
}
