import { button, el, mascot, picture, setLabel, setMood } from '../lib/dom.js';
import { LevelResult, Msg } from '../protocol.js';
import { Screen } from './screen.js';

/** The level is over; play goes on when everybody has pressed. */
export class ResultScreen extends Screen {
    #title = '';
    #mascot = mascot('happy');
    #confetti = picture('confetti', 'confetti');
    #ready = button({
        action: 'ready',
        sprite: 'play',
        term: 'PHONE_CONTINUE',
        look: 'primary',
        press: () => this.#declareReady(),
    });

    constructor(app) {
        super(app, 'result');
        this.layOut(el('div', 'either', this.#confetti, this.#mascot), this.#ready);
    }

    // The host forgets who was ready whenever it sends this screen, so the button comes back every time.
    update({ status, worldFinished }) {
        const won = status === LevelResult.Completed;
        const victory = worldFinished ? 'PHONE_WORLD_WON' : 'PHONE_WON';
        this.#title = won ? victory : 'PHONE_LOST';
        this.#confetti.hidden = !won;
        this.#ready.disabled = false;
        setMood(this.#mascot, won ? 'happy' : 'sad');
        setLabel(this.#ready, won ? 'PHONE_CONTINUE' : 'PHONE_RETRY');
        this.say(this.#title, 'PHONE_RESULT_INFO');
    }

    #declareReady() {
        this.app.send(Msg.PlayerReady);
        this.#ready.disabled = true;
        setLabel(this.#ready, 'PHONE_READY');
        this.say(this.#title, 'PHONE_WAIT_FOR_OTHERS');
    }
}
