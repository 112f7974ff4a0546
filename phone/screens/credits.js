import { picture } from '../lib/dom.js';
import { Msg } from '../protocol.js';
import { Screen } from './screen.js';

/** The credits roll on the television; the phone offers the way back to the settings. */
export class CreditsScreen extends Screen {
    constructor(app) {
        super(app, 'credits');
        const back = { action: 'back', sprite: 'back', term: 'PHONE_BACK', look: 'primary' };
        this.layOut(picture('television'), this.sender(back, Msg.Back));
        this.say('PHONE_CREDITS', 'PHONE_CREDITS_INFO');
    }
}
