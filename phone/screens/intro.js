import { el, picture, setSprite } from '../lib/dom.js';
import { onShakeOrRub } from '../lib/shake-pad.js';
import { IntroStep, Msg } from '../protocol.js';
import { Screen } from './screen.js';

const INPUT_PER_JOLT = 0.26; // the egg hatches above 2.5, so at the tenth tap
// Only a secure page hears the motion sensors; elsewhere nobody is asked to shake.
const CAN_SENSE_SHAKES = window.isSecureContext && 'DeviceMotionEvent' in window;
const LOOK_AT_TV = { sprite: 'television', title: 'PHONE_LOOK_AT_TV', caption: '' };
const STEPS = {
    [IntroStep.Hello]: { sprite: 'egg', title: 'PHONE_INTRO_HELLO', caption: 'PHONE_INTRO_HELLO_INFO' },
    [IntroStep.Shake]: {
        sprite: 'egg_cracked',
        title: 'PHONE_INTRO_SHAKE',
        caption: CAN_SENSE_SHAKES ? 'PHONE_INTRO_SHAKE_INFO' : 'PHONE_INTRO_TAP_INFO',
    },
    [IntroStep.Ready]: { sprite: 'egg_hatched', title: 'PHONE_INTRO_READY', caption: 'PHONE_INTRO_READY_INFO' },
};

/** The first run: tapping and rubbing anywhere on the phone, or shaking it, hatches the first Zuplets. */
export class IntroScreen extends Screen {
    #egg = picture('egg', 'egg');
    #takesInput = false;
    #side = 1;

    constructor(app) {
        super(app, 'intro');
        this.layOut(el('div', 'halo', this.#egg));
        onShakeOrRub(this.element, this.signal, (strength) => this.#shake(strength));
    }

    update({ step }) {
        const { sprite, title, caption } = STEPS[step] ?? LOOK_AT_TV;
        this.#takesInput = step in STEPS;
        this.element.dataset.step = step;
        this.element.classList.toggle('inviting', this.#takesInput);
        setSprite(this.#egg, sprite);
        this.say(title, caption);
    }

    #shake(strength) {
        if (!this.#takesInput) return;
        this.app.send(Msg.FirstZupletsIntroInput, { value: INPUT_PER_JOLT * strength });
        this.#side = -this.#side;
        const rotate = [`${this.#side * 14}deg`, `${this.#side * -7}deg`, '0deg'];
        this.#egg.animate({ rotate }, { duration: 280, easing: 'ease-out' });
    }
}
