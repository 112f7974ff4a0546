import { button, el, picture, setSprite } from '../lib/dom.js';
import { AlbumOption, Msg } from '../protocol.js';
import { NEXT, PREVIOUS, Screen } from './screen.js';

const TABS = [
    { option: AlbumOption.StickersTag, action: 'stickers', sprite: 'album', term: 'PHONE_STICKERS' },
    { option: AlbumOption.TrophiesTag, action: 'trophies', sprite: 'trophy', term: 'PHONE_TROPHIES' },
];
const ALBUM_TYPES = [
    { title: 'PHONE_STICKER_NUMBER', sprite: 'sticker' },
    { title: 'PHONE_TROPHY_NUMBER', sprite: 'cup' },
];

/** Leafs through the album on the television. */
export class AlbumScreen extends Screen {
    #item = picture('sticker', 'item');
    #tabs = TABS.map((tab) => this.#optionButton(tab, tab.option));

    constructor(app) {
        super(app, 'album');
        this.tools = [this.backTool(Msg.OptionSelected, { option: AlbumOption.BackToMenu, clicked: true })];
        const previous = this.#optionButton(PREVIOUS, AlbumOption.PreviousItem);
        const next = this.#optionButton(NEXT, AlbumOption.NextItem);
        this.layOut(el('div', 'carousel', previous, el('div', 'view', this.#item), next), ...this.#tabs);
    }

    update({ albumType = 0, selectedItem = 0, unlockedItem = false }) {
        const { title, sprite } = ALBUM_TYPES[albumType];
        setSprite(this.#item, sprite);
        this.element.classList.toggle('locked', !unlockedItem);
        this.#tabs.forEach((tab, type) => tab.setAttribute('aria-pressed', type === albumType));
        this.say(title, unlockedItem ? 'PHONE_ALBUM_OWNED' : 'PHONE_ALBUM_MISSING', { NUMBER: selectedItem + 1 });
    }

    #optionButton(appearance, option) {
        return button({ ...appearance, press: () => this.app.send(Msg.OptionSelected, { option, clicked: true }) });
    }
}
