import { button, el, mascot, picture, setLabel, setMood } from '../lib/dom.js';
import { LevelResult, Msg } from '../protocol.js';
import { Screen } from './screen.js';

// After a win the television counts the score up, one bonus after another, each held for some seconds. By this time
// after the result the last of them, the time left, has been up for two seconds even with the perfect bonus before it
// (a beaten virus adds one more). Until then the page asks the players to look; a Continue pressed meanwhile makes the
// television show the final figures at once, and play goes on when everybody is ready.
export const READING_MS = 16_500;

/** The level is over; play goes on when everybody has pressed. */
export class ResultScreen extends Screen {
    #title = '';
    #won = false;
    #shownAt = performance.now();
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
        const done = setTimeout(() => this.#sayWhatIsNext(), READING_MS);
        this.signal.addEventListener('abort', () => clearTimeout(done));
    }

    // The host forgets who was ready whenever it sends this screen, so the button comes back every time.
    update({ status, worldFinished }) {
        this.#won = status === LevelResult.Completed;
        const victory = worldFinished ? 'PHONE_WORLD_WON' : 'PHONE_WON';
        this.#title = this.#won ? victory : 'PHONE_LOST';
        this.#confetti.hidden = !this.#won;
        this.#ready.disabled = false;
        setMood(this.#mascot, this.#won ? 'happy' : 'sad');
        setLabel(this.#ready, this.#won ? 'PHONE_CONTINUE' : 'PHONE_RETRY');
        this.#sayWhatIsNext();
    }

    get #counting() {
        return this.#won && performance.now() - this.#shownAt < READING_MS;
    }

    #sayWhatIsNext() {
        if (this.#ready.disabled) return;
        this.say(this.#title, this.#counting ? 'PHONE_RESULT_COUNTING' : 'PHONE_RESULT_INFO');
    }

    #declareReady() {
        this.#ready.disabled = true;
        setLabel(this.#ready, 'PHONE_READY');
        this.app.send(Msg.PlayerReady);
        this.say(this.#title, 'PHONE_WAIT_FOR_OTHERS');
    }
}
