import { picture } from '../lib/dom.js';
import { Msg } from '../protocol.js';
import { Screen } from './screen.js';

/** The player who worked the menus has left; the first to press takes over. */
export class MasterScreen extends Screen {
    constructor(app) {
        super(app, 'master');
        const accept = { action: 'accept', sprite: 'check', term: 'PHONE_MASTER_ACCEPT', look: 'primary' };
        this.layOut(picture('crown'), this.sender(accept, Msg.MasterAccepted));
        this.say('PHONE_MASTER', 'PHONE_MASTER_INFO');
    }
}
