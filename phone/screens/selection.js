import { bounce, button, el, mascot, setLabel, setMood } from '../lib/dom.js';
import { Msg } from '../protocol.js';
import { Screen } from './screen.js';

/**
 * Choosing and dressing a Zuplet. The creature and the cursor are on the television, so the phone is a direction pad:
 * up and down pick a row, left and right change it. Until a prop has been found there is only the creature to change.
 */
export class SelectionScreen extends Screen {
    #canDress = false;
    #mascot = mascot('curious');
    #back = this.backTool();
    #keys = {
        up: this.#key('up', 'PHONE_UP', () => this.app.send(Msg.UpClicked)),
        left: this.#key('left', 'PHONE_PREVIOUS', () => this.#change(false)),
        right: this.#key('right', 'PHONE_NEXT', () => this.#change(true)),
        down: this.#key('down', 'PHONE_DOWN', () => this.app.send(Msg.DownClicked)),
    };
    #confirm = button({
        action: 'confirm',
        sprite: 'check',
        term: 'PHONE_CONFIRM',
        look: 'primary',
        press: () => {
            this.app.send(Msg.ZupletSelected);
            this.#setReady(true);
        },
    });

    constructor(app) {
        super(app, 'selection');
        this.tools = [this.#back, this.settingsTool()];
        this.layOut(el('div', 'pad', ...Object.values(this.#keys), this.#mascot), this.#confirm);
    }

    update({ ready, master, unlockedPropIds }) {
        this.#canDress = unlockedPropIds.length > 0;
        this.#back.hidden = !master;
        this.#keys.up.hidden = this.#keys.down.hidden = !this.#canDress;
        this.#setReady(ready);
    }

    #key(direction, term, send) {
        const press = () => {
            send();
            bounce(this.#mascot);
        };
        return button({ action: direction, sprite: direction, term, look: `round ${direction}`, press });
    }

    #change(right) {
        if (this.#canDress) this.app.send(right ? Msg.RightClicked : Msg.LeftClicked);
        // The host knows who is asking and what they hold, but wants all three members present.
        else this.app.send(Msg.ZupletSelectNext, { playerUID: -1, zupletSelected: -1, bRight: right });
    }

    #setReady(ready) {
        for (const control of [...Object.values(this.#keys), this.#confirm]) control.disabled = ready;
        this.element.classList.toggle('ready', ready);
        setMood(this.#mascot, ready ? 'happy' : 'curious');
        setLabel(this.#confirm, ready ? 'PHONE_READY' : 'PHONE_CONFIRM');
        if (ready) this.say('PHONE_CHOSEN', 'PHONE_WAIT_FOR_OTHERS');
        else this.say('PHONE_CHOOSE', this.#canDress ? 'PHONE_DRESS_INFO' : 'PHONE_CHOOSE_INFO');
    }
}
