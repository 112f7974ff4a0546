import { mascot } from '../lib/dom.js';
import { MainMenuOption, Msg } from '../protocol.js';
import { Screen } from './screen.js';

/** The master's main menu. */
export class MenuScreen extends Screen {
    constructor(app) {
        super(app, 'menu');
        const entry = (appearance, option) => this.sender(appearance, Msg.OptionSelected, { option, clicked: true });
        this.tools = [this.helpTool(), this.settingsTool()];
        this.layOut(
            mascot('happy'),
            entry({ action: 'play', sprite: 'play', term: 'PHONE_PLAY', look: 'primary' }, MainMenuOption.Play),
            entry({ action: 'album', sprite: 'album', term: 'PHONE_ALBUM' }, MainMenuOption.Album),
        );
        this.say('PHONE_TITLE', 'PHONE_MENU_INFO');
    }
}
