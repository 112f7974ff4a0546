import { button, el, picture, setSprite } from '../lib/dom.js';
import { AlbumOption, Msg } from '../protocol.js';
import { NEXT, PREVIOUS, Screen } from './screen.js';

const STICKERS = { action: 'stickers', sprite: 'album', term: 'PHONE_STICKERS' };
const TROPHIES = { action: 'trophies', sprite: 'trophy', term: 'PHONE_TROPHIES' };

/** Leafs through the album on the television. The host reports only the stickers, so the open tab is kept here. */
export class AlbumScreen extends Screen {
    #onStickers = true;
    #item = picture('sticker', 'item');
    #previous = this.#optionButton(PREVIOUS, AlbumOption.PreviousItem, true);
    #next = this.#optionButton(NEXT, AlbumOption.NextItem, true);
    #stickers = this.#optionButton(STICKERS, AlbumOption.StickersTag, true);
    #trophies = this.#optionButton(TROPHIES, AlbumOption.TrophiesTag, false);

    constructor(app) {
        super(app, 'album');
        this.tools = [this.backTool(Msg.OptionSelected, { option: AlbumOption.BackToMenu, clicked: true })];
        const carousel = el('div', 'carousel', this.#previous, el('div', 'view', this.#item), this.#next);
        this.layOut(carousel, this.#stickers, this.#trophies);
    }

    update({ selectedItem = 0, unlockedItem = false }) {
        const onStickers = this.#onStickers;
        this.#stickers.setAttribute('aria-pressed', onStickers);
        this.#trophies.setAttribute('aria-pressed', !onStickers);
        this.#previous.hidden = this.#next.hidden = !onStickers;
        this.element.classList.toggle('locked', onStickers && !unlockedItem);
        setSprite(this.#item, onStickers ? 'sticker' : 'cup');
        const ownership = unlockedItem ? 'PHONE_ALBUM_OWNED' : 'PHONE_ALBUM_MISSING';
        if (onStickers) this.say('PHONE_STICKER_NUMBER', ownership, { NUMBER: selectedItem + 1 });
        else this.say('PHONE_TROPHIES');
    }

    // The host answers each of these with its state, which redraws the screen.
    #optionButton(appearance, option, onStickers) {
        const press = () => {
            this.#onStickers = onStickers;
            this.app.send(Msg.OptionSelected, { option, clicked: true });
        };
        return button({ ...appearance, press });
    }
}
