import { HelpPages } from './help.js';
import * as identity from './identity.js';
import { el, icon } from './lib/dom.js';
import { vibrate } from './lib/device.js';
import { text } from './lib/texts.js';
import { releaseAll } from './lib/touch.js';
import { Link } from './link.js';
import { Msg, Refusal } from './protocol.js';
import { Router } from './router.js';
import { ControlsScreen } from './screens/controls.js';
import { CreditsScreen } from './screens/credits.js';
import { FullScreen } from './screens/full.js';
import { JoinScreen } from './screens/join.js';
import { PauseScreen } from './screens/pause.js';
import { SoundScreen } from './screens/sound.js';
import { VoteScreen } from './screens/vote.js';
import { WaitingScreen } from './screens/waiting.js';

const RETRY_MS = 2000;
// After a drop our own old socket holds the seat for up to four seconds; that is not worth a "game full".
const QUIET_RETRIES = 3;
// Screens that a level may show over its controls, so that it is not over yet.
const IN_LEVEL_TOO = new Set([PauseScreen, SoundScreen, CreditsScreen, VoteScreen]);

/** The page as a whole: joins the game, wears the player's colour, and shows one screen at a time. */
export class App {
    #link = new Link(this);
    #router = new Router((Screen, state) => this.#show(Screen, state));
    #screen = null;
    #inLevel = false;
    // The screen under the help is kept up to date, but out of sight and out of reach.
    #help = new HelpPages((isOpen) => {
        this.#main.hidden = isOpen;
        this.#tools.hidden = isOpen;
    });
    #player = null;
    #quietRetries = 0;
    #seatLabel = el('span', 'seat disc');
    #nameLabel = el('span', 'nickname');
    #tools = el('nav', 'tools');
    #main = el('main');
    #notice = el('div', 'reconnecting', el('div', 'spinner'), el('p', '', text('PHONE_RECONNECTING')));

    constructor(root) {
        this.#notice.hidden = true;
        this.#notice.setAttribute('role', 'status');
        this.#seatLabel.append(icon('player'));
        root.append(el('header', '', el('div', 'player', this.#seatLabel, this.#nameLabel), this.#tools));
        root.append(this.#main, this.#help.element, this.#notice);
        // Leaving in the middle of a level, with the back gesture say, costs the others a player: the browser asks.
        addEventListener('beforeunload', (event) => {
            if (this.#inLevel) event.preventDefault();
        });
    }

    start() {
        const name = identity.savedName();
        const code = identity.scannedCode() || identity.joinedCode();
        if (name && code && code === identity.joinedCode()) {
            // A page that was closed a moment ago may find its own old socket still holding the seat.
            this.#quietRetries = 1;
            this.#show(WaitingScreen, { messageID: 'PHONE_RECONNECTING' });
            this.join({ name, code });
        } else {
            this.#show(JoinScreen, { name, code });
        }
    }

    join(player) {
        this.#player = player;
        this.#nameLabel.textContent = player.name;
        this.#link.open({ code: player.code, token: identity.token(), name: player.name });
    }

    openHelp() {
        releaseAll();
        this.#help.open();
    }

    send(id, members = {}) {
        this.#link.send({ id, ...members });
    }

    onWelcome() {
        identity.rememberJoin(this.#player);
        if (this.#screen instanceof JoinScreen) this.#show(WaitingScreen, {});
    }

    onRefused(reason) {
        // Only a changed code ends a game in progress; a host that is busy for a moment is asked again.
        if (reason !== Refusal.WrongCode && !(this.#screen instanceof JoinScreen)) {
            this.#link.redialAfter(RETRY_MS);
            this.onLost();
            return;
        }
        identity.forgetCode();
        this.#notice.hidden = true;
        this.#show(JoinScreen, { ...this.#player, refusal: reason });
    }

    onLost() {
        releaseAll();
        this.#notice.hidden = false;
    }

    onMessage(message) {
        if (message.id === Msg.NotAllowedConnection) {
            this.#waitForSeat(message.playing === true);
            return;
        }
        this.#notice.hidden = true;
        if (message.id === Msg.PlayerIndex) this.#takeSeat(message);
        else if (message.id === Msg.DeadFeedback) this.#rumble(message.milliseconds);
        else this.#router.route(message);
    }

    // `playing` means that this player's seat is taken by another tab or window of this phone.
    #waitForSeat(playing) {
        this.#link.redialAfter(RETRY_MS);
        if (this.#quietRetries > 0) {
            this.#quietRetries--;
            this.onLost();
        } else {
            this.#notice.hidden = true;
            this.#show(FullScreen, { playing });
        }
    }

    #takeSeat({ playerIndex, playerColor }) {
        this.#quietRetries = QUIET_RETRIES;
        this.#seatLabel.textContent = playerIndex + 1;
        document.documentElement.style.setProperty('--player', `#${playerColor.slice(0, 6)}`);
        if (this.#screen instanceof FullScreen) this.#show(WaitingScreen, {});
    }

    // Not every phone lets a page vibrate, so the edge of the screen flashes as well.
    #rumble(milliseconds) {
        vibrate(milliseconds);
        const glow = (size) => ({ boxShadow: `inset 0 0 ${size}rem ${size / 4}rem var(--player)` });
        document.body.animate([glow(4), glow(0)], { duration: 200 + milliseconds, easing: 'ease-out' });
    }

    // The host resends screens freely. One that is already up is only updated, so that nothing flickers or is let go.
    #show(Screen, state) {
        if (this.#screen?.constructor !== Screen) {
            releaseAll();
            this.#screen?.close();
            this.#screen = new Screen(this);
            this.#main.replaceChildren(this.#screen.element);
            this.#tools.replaceChildren(...this.#screen.tools);
            document.body.dataset.screen = this.#screen.name;
            // The help stays open over a screen that offers it too, as when the master's menu follows a waiting screen.
            if (!this.#screen.tools.some((tool) => tool.dataset.action === 'help')) this.#help.close();
            if (Screen === ControlsScreen) this.#inLevel = true;
            else if (!IN_LEVEL_TOO.has(Screen)) this.#inLevel = false;
        }
        this.#screen.update(state);
    }
}
