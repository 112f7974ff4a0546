import { IntroStep, Msg } from './protocol.js';
import { AlbumScreen } from './screens/album.js';
import { ControlsScreen } from './screens/controls.js';
import { CreditsScreen } from './screens/credits.js';
import { IntroScreen } from './screens/intro.js';
import { MasterScreen } from './screens/master.js';
import { MenuScreen } from './screens/menu.js';
import { PauseScreen } from './screens/pause.js';
import { ResultScreen } from './screens/result.js';
import { SelectionScreen } from './screens/selection.js';
import { SoundScreen } from './screens/sound.js';
import { VoteScreen } from './screens/vote.js';
import { WaitingScreen } from './screens/waiting.js';
import { WorldScreen } from './screens/world.js';

const NEXT_LEVEL_TERM = 'IDS_APP_WAITING_TEXT_NEXTLEVEL';

/** Decides which screen a host message stands for, and with what state. */
export class Router {
    #present;
    #current = null;
    // A late joiner is told of a pause but never of its end, and could not end it either.
    #isSittingOut = false;
    #introStep = IntroStep.Hello;
    #selector = { master: false, unlockedPropIds: [] };

    constructor(present) {
        this.#present = present;
    }

    route(message) {
        switch (message.id) {
            case Msg.ShowZupletsMenu:
                return this.#showMenu(JSON.parse(message.zupletsMenuState));
            case Msg.FirstZupletsIntroState:
                return this.#setIntroStep(message.state);
            case Msg.ShowZupletSelector:
                this.#selector = message;
                return this.#show(SelectionScreen, message);
            case Msg.PlayerDisconnected: // a departure takes back everybody's confirmation
                return this.#show(SelectionScreen, { ...this.#selector, ready: false });
            case Msg.StartGame:
                return this.#show(ControlsScreen, { roles: JSON.parse(message.playerRoles) });
            case Msg.ShowPauseScreen:
                if (this.#isSittingOut && message.wait) return;
                return this.#showPause(message.wait ? null : JSON.parse(message.state));
            case Msg.LevelStatus:
                return this.#show(ResultScreen, message);
            case Msg.ShowAcceptMaster:
                return this.#show(MasterScreen, message);
            case Msg.ShowContinuePlaying:
                return this.#show(VoteScreen, message);
            case Msg.ShowWaitingScreenInfo:
                this.#show(WaitingScreen, message);
                this.#isSittingOut = message.messageID === NEXT_LEVEL_TERM;
        }
    }

    #showMenu({ mainMenu, worldSelection, album }) {
        if (worldSelection?.worldSelectionButtons) this.#show(WorldScreen, worldSelection.worldSelectionButtons);
        else if (album) this.#show(AlbumScreen, album);
        else if (mainMenu?.menuButtons) this.#show(MenuScreen, mainMenu.menuButtons);
        else if (mainMenu) this.#show(IntroScreen, { step: this.#introStep });
        else this.#show(WaitingScreen, { lookAtTV: true });
    }

    // Every new master is sent the stored step, long after the intro too, so a step alone never opens it.
    #setIntroStep(step) {
        this.#introStep = step;
        if (this.#current === IntroScreen) this.#show(IntroScreen, { step });
    }

    #showPause(overlay) {
        if (overlay?.sound) this.#show(SoundScreen, overlay.sound);
        else if (overlay?.credits) this.#show(CreditsScreen, {});
        else this.#show(PauseScreen, { entries: overlay?.pause ?? null });
    }

    #show(Screen, state) {
        this.#current = Screen;
        this.#isSittingOut = false;
        this.#present(Screen, state);
    }
}
