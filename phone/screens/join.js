import { button, el, mascot, setMood } from '../lib/dom.js';
import { text } from '../lib/texts.js';
import { Refusal } from '../protocol.js';
import { Screen } from './screen.js';

/** Asks for a nickname, and for the television's code unless the scan brought it along. */
export class JoinScreen extends Screen {
    #mascot = mascot('happy');
    #name = input({ name: 'name', maxLength: 16, pattern: '.*\\S.*', autocomplete: 'nickname' });
    #code = input({ name: 'code', maxLength: 6, pattern: '[0-9]{6}', autocomplete: 'off', inputMode: 'numeric' });
    #join = button({ action: 'join', sprite: 'play', term: 'PHONE_JOIN', look: 'primary' });

    constructor(app) {
        super(app, 'join');
        this.#join.type = 'submit';
        const form = el('form', '', field('PHONE_NAME', this.#name), field('PHONE_CODE', this.#code), this.#join);
        form.addEventListener('submit', (event) => {
            event.preventDefault();
            document.activeElement.blur();
            this.#join.disabled = true;
            app.join({ name: this.#name.value.trim(), code: this.#code.value });
        });
        this.layOut(this.#mascot, form);
    }

    update({ name, code, refusal }) {
        const refused = refusal !== undefined;
        this.#name.value = name;
        this.#code.value = code;
        this.#join.disabled = false;
        this.element.classList.toggle('refused', refused);
        setMood(this.#mascot, refused ? 'sad' : 'happy');
        this.say('PHONE_TITLE', refused ? refusalTerm(refusal) : 'PHONE_JOIN_INFO');
    }
}

const refusalTerm = (reason) => (reason === Refusal.WrongCode ? 'PHONE_WRONG_CODE' : 'PHONE_REFUSED');
const input = (properties) => Object.assign(el('input'), { required: true, spellcheck: false }, properties);
const field = (term, control) => el('label', 'field', el('span', '', text(term)), control);
