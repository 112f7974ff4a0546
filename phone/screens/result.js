import { button, el, mascot, picture, setLabel, setMood } from '../lib/dom.js';
import { LevelResult, Msg } from '../protocol.js';
import { Screen } from './screen.js';

// After a win the television counts the score up, one bonus after another, each held for some seconds. By this time
// after the result the last of them, the time left, has been up for two seconds even with the perfect bonus before it
// (a beaten virus adds one more). Play goes on as soon as everybody is ready, so a ready pressed earlier is kept here
// until then, and nobody's tap cuts the counting short.
export const READING_MS = 16_500;

/** The level is over; play goes on when everybody has pressed. */
export class ResultScreen extends Screen {
    #title = '';
    #won = false;
    #shownAt = performance.now();
    #pending = 0; // a ready pressed while the score is still being counted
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
        const cancel = () => clearTimeout(this.#pending);
        this.signal.addEventListener('abort', cancel);
        const done = setTimeout(() => this.#sayWhatIsNext(), READING_MS);
        this.signal.addEventListener('abort', () => clearTimeout(done));
    }

    // The host forgets who was ready whenever it sends this screen, so the button comes back every time.
    update({ status, worldFinished }) {
        this.#won = status === LevelResult.Completed;
        const victory = worldFinished ? 'PHONE_WORLD_WON' : 'PHONE_WON';
        this.#title = this.#won ? victory : 'PHONE_LOST';
        this.#confetti.hidden = !this.#won;
        clearTimeout(this.#pending);
        this.#pending = 0;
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
        const wait = this.#counting ? READING_MS - (performance.now() - this.#shownAt) : 0;
        if (wait <= 0) return this.#sendReady();
        this.say(this.#title, 'PHONE_RESULT_COUNTING');
        this.#pending = setTimeout(() => this.#sendReady(), wait);
    }

    #sendReady() {
        this.#pending = 0;
        this.app.send(Msg.PlayerReady);
        this.say(this.#title, 'PHONE_WAIT_FOR_OTHERS');
    }
}
