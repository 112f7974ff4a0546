import { el, mascot, picture } from '../lib/dom.js';
import { Screen } from './screen.js';

/** Nothing to do on the phone just now; says why when the host tells. */
export class WaitingScreen extends Screen {
    #mascot = mascot('sleepy');
    #television = picture('television');

    constructor(app) {
        super(app, 'waiting');
        this.tools = [this.helpTool()];
        this.layOut(el('div', 'either', this.#mascot, this.#television));
    }

    update({ lookAtTV = false, messageID = '', messageInfo = '' }) {
        this.#mascot.hidden = lookAtTV;
        this.#television.hidden = !lookAtTV;
        this.say(lookAtTV ? 'PHONE_LOOK_AT_TV' : 'PHONE_WAIT', messageID, { NAME: messageInfo });
    }
}
