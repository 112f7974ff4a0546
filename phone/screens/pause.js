import { mascot } from '../lib/dom.js';
import { Msg } from '../protocol.js';
import { Screen } from './screen.js';

// Each action is also the key under which the host offers that entry.
const ENTRIES = [
    { id: Msg.TogglePause, action: 'continue', sprite: 'play', term: 'PHONE_CONTINUE', look: 'primary' },
    { id: Msg.RestartLevel, action: 'restart', sprite: 'turn_left', term: 'PHONE_RESTART' },
    { id: Msg.ShowVolume, action: 'sound', sprite: 'speaker', term: 'PHONE_SOUND' },
    { id: Msg.ShowCredits, action: 'credits', sprite: 'heart', term: 'PHONE_CREDITS' },
    { id: Msg.ExitLevel, action: 'exit', sprite: 'home', term: 'PHONE_EXIT' },
];

/** The pause menu of a level and the settings of the menu. Only the master gets entries, but anybody may resume. */
export class PauseScreen extends Screen {
    #buttons = ENTRIES.map((entry) => this.sender(entry, entry.id));

    constructor(app) {
        super(app, 'pause');
        this.tools = [this.helpTool()];
        this.layOut(mascot('sleepy'), ...this.#buttons);
    }

    update({ entries }) {
        const offered = { ...entries, continue: true };
        ENTRIES.forEach(({ action }, i) => (this.#buttons[i].hidden = !offered[action]));
        this.say(offered.credits ? 'PHONE_SETTINGS' : 'PHONE_PAUSED');
    }
}
