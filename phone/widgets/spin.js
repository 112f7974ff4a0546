import { el, picture } from '../lib/dom.js';
import { offsetFromCentre, onHold } from '../lib/touch.js';
import { Msg } from '../protocol.js';
import { REPORT_MS, Widget } from './widget.js';

const HUB_PIXELS = 14; // nearer to the centre than this, a finger's angle is mostly noise
// An elevator averages its last few reports however old they are. These push the last spin out of that average,
// which would otherwise jerk the platform at the next touch.
const REPORTS_AFTER_RELEASE = 5;

/** A crank wheel. It reports the degrees turned, clockwise positive, and zeros while it is held still. */
export class SpinWidget extends Widget {
    #wheel = el('div', 'wheel', picture('wheel'));
    #socket = el('div', 'socket', this.#wheel);
    #fingerAngle = null;
    #rotation = 0;
    #delta = 0;
    #pressed = false;
    #reportsLeft = 0;
    #timer = 0;

    constructor(app, controlIndex) {
        super(app, controlIndex, 'spin', 'PHONE_HINT_SPIN');
        this.face.append(this.#socket);
        onHold(this.element, {
            start: (event) => this.#grab(event),
            move: (event) => this.#turn(event),
            end: () => this.#letGo(),
        });
    }

    close() {
        clearInterval(this.#timer);
        super.close();
    }

    #grab(event) {
        this.#pressed = true;
        this.#fingerAngle = this.#angleOf(event);
        this.#report();
        clearInterval(this.#timer);
        this.#timer = setInterval(() => this.#tick(), REPORT_MS);
    }

    #turn(event) {
        const angle = this.#angleOf(event);
        if (angle !== null && this.#fingerAngle !== null) {
            const step = ((angle - this.#fingerAngle + 540) % 360) - 180;
            this.#delta += step;
            this.#rotation += step;
            this.#wheel.style.rotate = `${this.#rotation}deg`;
        }
        this.#fingerAngle = angle;
    }

    #letGo() {
        this.#pressed = false;
        this.#reportsLeft = REPORTS_AFTER_RELEASE;
        this.#report();
    }

    #tick() {
        this.#report();
        if (!this.#pressed && --this.#reportsLeft === 0) clearInterval(this.#timer);
    }

    #report() {
        const timestamp = Math.round(performance.now()) / 1000;
        this.send(Msg.WheelSpun, { timestamp, pressed: this.#pressed, delta: Math.round(this.#delta * 100) / 100 });
        this.#delta = 0;
    }

    #angleOf(event) {
        const { x, y } = offsetFromCentre(this.#socket, event);
        return Math.hypot(x, y) < HUB_PIXELS ? null : (Math.atan2(y, x) * 180) / Math.PI;
    }
}
