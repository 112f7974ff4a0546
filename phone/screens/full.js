import { mascot, setMood } from '../lib/dom.js';
import { Screen } from './screen.js';

/** Every seat is taken, or this phone's own is, by another tab. The page keeps asking, so there is nothing to press. */
export class FullScreen extends Screen {
    #mascot = mascot('sad');

    constructor(app) {
        super(app, 'full');
        this.layOut(this.#mascot);
    }

    update({ playing = false }) {
        setMood(this.#mascot, playing ? 'curious' : 'sad');
        if (playing) this.say('PHONE_ALREADY_PLAYING', 'PHONE_ALREADY_PLAYING_INFO');
        else this.say('PHONE_FULL', 'PHONE_FULL_INFO');
    }
}
