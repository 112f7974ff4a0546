import { button, el } from '../lib/dom.js';
import { text } from '../lib/texts.js';
import { Msg } from '../protocol.js';

/**
 * One screen of the page. The constructor builds it and `update(state)` fills it in, as often as the host repeats
 * itself. Most have a stage, which tells, and actions, which go under it or beside it as the phone is held.
 */
export class Screen {
    #lifetime = new AbortController();
    #title = el('h1');
    #caption = el('p', 'caption');

    /** Buttons for the bar at the top. */
    tools = [];

    constructor(app, name) {
        this.app = app;
        this.name = name;
        this.element = el('section', `screen ${name}`);
    }

    /** Aborts when another screen takes over. */
    get signal() {
        return this.#lifetime.signal;
    }

    update() {}

    close() {
        this.#lifetime.abort();
    }

    layOut(art, ...actions) {
        this.element.append(el('div', 'stage', el('div', 'art', art), this.#title, this.#caption));
        if (actions.length > 0) this.element.append(el('div', 'actions', ...actions));
    }

    say(titleTerm, captionTerm = '', parameters = {}) {
        this.#title.textContent = text(titleTerm, parameters);
        this.#caption.textContent = text(captionTerm, parameters);
    }

    /** A button that sends one fixed message. */
    sender(appearance, id, members) {
        return button({ ...appearance, press: () => this.app.send(id, members) });
    }

    backTool(id = Msg.Back, members = {}) {
        return this.sender({ action: 'back', sprite: 'back', term: 'PHONE_BACK', look: 'round back' }, id, members);
    }

    /** Opens "How to play" on the phone itself. */
    helpTool() {
        const appearance = { action: 'help', sprite: 'help', term: 'IDS_HELP', look: 'round' };
        return button({ ...appearance, press: () => this.app.openHelp() });
    }

    settingsTool() {
        const appearance = { action: 'settings', sprite: 'settings', term: 'PHONE_SETTINGS', look: 'round' };
        return this.sender(appearance, Msg.TogglePause);
    }
}

export const PREVIOUS = { action: 'previous', sprite: 'left', term: 'PHONE_PREVIOUS', look: 'round' };
export const NEXT = { action: 'next', sprite: 'right', term: 'PHONE_NEXT', look: 'round' };
