import { button, el, icon, mascot, picture } from './lib/dom.js';
import { text } from './lib/texts.js';
import { NEXT, PREVIOUS } from './screens/screen.js';

// The television's "How to play", page for page: the same titles, captions and sprites, laid out for a phone.
const PAGES = [
    { title: 'IDS_HELP_GOAL', caption: 'IDS_HELP_GOAL_INFO', art: goalArt },
    { title: 'IDS_HELP_TRAPS', caption: 'IDS_HELP_TRAPS_INFO', art: trapsArt },
    { title: 'IDS_HELP_JOIN', caption: 'IDS_HELP_JOIN_INFO', art: joinArt },
    { title: 'IDS_HELP_SEEDS', caption: 'IDS_HELP_SEEDS_INFO', art: seedsArt },
];

/** The help pages over whatever screen is up. The host knows nothing of them, so its screens go on underneath. */
export class HelpPages {
    element = el('section', 'help');
    #index = 0;
    #pages = PAGES.map(({ title, caption, art }) => {
        const words = [el('h1', '', text(title)), el('p', 'caption', text(caption))];
        return el('article', 'page', el('div', 'picture-frame', art()), ...words);
    });
    #dots = PAGES.map(() => el('span', 'dot'));
    #previous = button({ ...PREVIOUS, action: 'help-previous', press: () => this.#turn(-1) });
    #next = button({ ...NEXT, action: 'help-next', press: () => this.#turn(1) });
    #onToggle;

    /** `onToggle(isOpen)` is told whenever the help opens or closes. */
    constructor(onToggle) {
        this.#onToggle = onToggle;
        const appearance = { action: 'close-help', sprite: 'back', term: 'PHONE_BACK', look: 'round back' };
        const close = button({ ...appearance, press: () => this.close() });
        const heading = el('header', '', close, el('h2', '', text('IDS_HELP')));
        this.element.append(heading, el('div', 'pages', ...this.#pages));
        this.element.append(el('footer', '', this.#previous, el('div', 'dots', ...this.#dots), this.#next));
        this.element.setAttribute('role', 'dialog');
        this.element.hidden = true;
    }

    get isOpen() {
        return !this.element.hidden;
    }

    open() {
        this.#index = 0;
        this.#showPage();
        this.element.hidden = false;
        this.#onToggle(true);
    }

    close() {
        if (this.element.hidden) return;
        this.element.hidden = true;
        this.#onToggle(false);
    }

    // Past the last page the help closes, as on the television.
    #turn(step) {
        const index = this.#index + step;
        if (index >= this.#pages.length) this.close();
        else if (index >= 0) {
            this.#index = index;
            this.#showPage();
        }
    }

    #showPage() {
        this.#pages.forEach((page, i) => (page.hidden = i !== this.#index));
        this.#dots.forEach((dot, i) => dot.classList.toggle('lit', i === this.#index));
        this.element.dataset.page = this.#index;
        this.#previous.disabled = this.#index === 0;
    }
}

function tinted(element, colour) {
    element.style.setProperty('--player', `#${colour}`);
    return element;
}

function goalArt() {
    const walkers = ['F59BC6', '7CCBF5', 'FFC845'].map((colour) => tinted(mascot('happy'), colour));
    return el('div', 'help-goal', picture('sprites/help/course', 'course'), el('div', 'walkers', ...walkers));
}

function trapsArt() {
    const phones = [
        ['tap', 'E69F00'],
        ['pull', '56B4E9'],
        ['wheel', '009E73'],
        ['turn_left', 'CC79A7'],
    ].map(([sprite, colour]) => tinted(el('div', 'handset', icon(sprite)), colour));
    return el('div', 'help-traps', ...phones);
}

function joinArt() {
    const handset = tinted(el('div', 'handset', mascot('happy')), 'FFC845');
    return el('div', 'help-join', picture('television'), icon('sprites/ui/icons/wifi', 'link'), handset);
}

function seedsArt() {
    const seeds = [0, 1, 2].map(() => el('span', 'seed-badge disc', icon('sprites/ui/icons/seed')));
    return el('div', 'help-seeds', ...seeds, icon('sprites/ui/icons/right', 'arrow'), picture('world_cold'));
}
