import { button, mascot, setLabel } from '../lib/dom.js';
import { Msg } from '../protocol.js';
import { Screen } from './screen.js';

/** Somebody has dropped out: wait for them, or vote to go on. The vote of a player left alone leads to the menu. */
export class VoteScreen extends Screen {
    #alone = false;
    #vote = button({
        action: 'vote',
        sprite: 'play',
        term: 'PHONE_VOTE_CONTINUE',
        look: 'primary',
        press: () => this.#cast(),
    });

    constructor(app) {
        super(app, 'vote');
        this.layOut(mascot('curious'), this.#vote);
    }

    update({ connectedPlayers, ready }) {
        this.#alone = connectedPlayers < 2;
        setLabel(this.#vote, this.#alone ? 'PHONE_EXIT' : 'PHONE_VOTE_CONTINUE');
        this.#setVoted(ready);
    }

    #cast() {
        // The host hears one id during a level and the other after it, and a reloaded page cannot tell which it is.
        this.app.send(Msg.ContinuePlaying);
        this.app.send(Msg.PlayerDisconnected);
        this.#setVoted(true);
    }

    #setVoted(voted) {
        const waiting = voted && !this.#alone;
        const question = this.#alone ? 'PHONE_VOTE_ALONE_INFO' : 'PHONE_VOTE_INFO';
        this.#vote.disabled = waiting;
        this.say('PHONE_VOTE', waiting ? 'PHONE_WAIT_FOR_OTHERS' : question);
    }
}
