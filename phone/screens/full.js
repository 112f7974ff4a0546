import { mascot } from '../lib/dom.js';
import { Screen } from './screen.js';

/** Every seat is taken. The page keeps asking, so there is nothing to press. */
export class FullScreen extends Screen {
    constructor(app) {
        super(app, 'full');
        this.layOut(mascot('sad'));
        this.say('PHONE_FULL', 'PHONE_FULL_INFO');
    }
}
