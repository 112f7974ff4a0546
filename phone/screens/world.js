import { button, el, icon, picture, setSprite } from '../lib/dom.js';
import { text } from '../lib/texts.js';
import { onPress } from '../lib/touch.js';
import { Msg } from '../protocol.js';
import { NEXT, PREVIOUS, Screen } from './screen.js';

// The host sends only a world's index, so this list follows the order of its world pages.
const WORLDS = ['move', 'heat', 'cold', 'still'];
const SEEDS_PER_LEVEL = 3;

/** The master browses the worlds and picks a level that has been reached. */
export class WorldScreen extends Screen {
    #index = 0;
    #island = picture('world_move', 'island');
    #levels = el('div', 'levels');
    #play = button({
        action: 'play',
        sprite: 'play',
        term: 'PHONE_PLAY',
        look: 'primary',
        press: () => this.app.send(Msg.OptionSelected, { option: this.#index, clicked: true }),
    });

    constructor(app) {
        super(app, 'world');
        const browser = (appearance, step) => button({
            ...appearance,
            press: () => app.send(Msg.OptionSelected, { option: this.#index + step, clicked: false }),
        });
        const view = el('div', 'view', this.#island, icon('lock', 'padlock'));
        this.tools = [this.backTool(), this.settingsTool()];
        this.layOut(el('div', 'carousel', browser(PREVIOUS, -1), view, browser(NEXT, 1)), this.#levels, this.#play);
    }

    update({ index, unlocked, seedsToUnlock, world: { levels, selectedLevel } }) {
        const world = WORLDS[index % WORLDS.length];
        this.#index = index;
        this.#play.disabled = !unlocked;
        this.element.classList.toggle('locked', !unlocked);
        setSprite(this.#island, `world_${world}`);
        this.say(`PHONE_WORLD_${world.toUpperCase()}`, unlocked ? 'PHONE_WORLD_NUMBER' : 'PHONE_WORLD_LOCKED', {
            NUMBER: index + 1,
            SEEDS: seedsToUnlock,
        });
        this.#showLevels(levels, unlocked);
        this.#mark(unlocked ? selectedLevel : -1);
    }

    #showLevels(levels, worldUnlocked) {
        if (this.#levels.children.length !== levels.length) {
            this.#levels.replaceChildren(...levels.map((_, level) => this.#levelButton(level)));
        }
        levels.forEach(({ played, seeds }, level) => {
            const marker = this.#levels.children[level];
            marker.disabled = !worldUnlocked || !(played || level === 0 || levels[level - 1].played);
            marker.classList.toggle('played', played);
            marker.querySelectorAll('.seed').forEach((seed, i) => seed.classList.toggle('won', i < seeds));
        });
    }

    #levelButton(level) {
        const seeds = el('span', 'seeds', ...Array.from({ length: SEEDS_PER_LEVEL }, () => icon('seed', 'seed')));
        const marker = el('button', 'button level', el('b', '', `${level + 1}`), icon('lock', 'padlock'), seeds);
        marker.dataset.action = `level-${level}`;
        marker.setAttribute('aria-label', text('PHONE_LEVEL_NUMBER', { NUMBER: level + 1 }));
        onPress(marker, () => {
            this.app.send(Msg.LevelSelected, { data: JSON.stringify({ level }) });
            this.#mark(level); // the host does not answer a level choice
        });
        return marker;
    }

    #mark(selected) {
        [...this.#levels.children].forEach((marker, level) => marker.setAttribute('aria-pressed', level === selected));
    }
}
