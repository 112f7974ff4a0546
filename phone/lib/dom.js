// Builders for the page's elements. Strings always become text nodes: nicknames come from other people's phones.

import { text } from './texts.js';
import { onHold, onPress } from './touch.js';

// A bare name is one of the page's own sprites; a path names any of the game's.
const spriteUrl = (name) => (name.includes('/') ? `/${name}.svg` : `/sprites/phone/${name}.svg`);

export function el(tag, className = '', ...children) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    element.append(...children);
    return element;
}

/** A sprite in its own colours. */
export function picture(name, className = '') {
    const element = el('span', `picture ${className}`);
    setSprite(element, name);
    return element;
}

/** A sprite's outline in the colour of the text around it. */
export function icon(name, className = '') {
    const element = el('span', `icon ${className}`);
    setSprite(element, name);
    return element;
}

/**
 * Fetches sprites before any screen shows them, by keeping one of each on the page, out of sight. A button whose icon
 * comes a moment after it looks unfinished, and the first level's pad is the first screen to show most of them.
 */
export function keepSpritesAtHand(names) {
    const shelf = el('div', 'sprite-shelf', ...names.map((name) => icon(name)));
    shelf.setAttribute('aria-hidden', 'true');
    document.body.append(shelf);
}

export function setSprite(element, name) {
    element.style.setProperty('--sprite', `url(${spriteUrl(name)})`);
}

/** A Zuplet in the player's colour; `mood` is happy, sad, sleepy or curious. */
export function mascot(mood) {
    const element = el('div', 'mascot', icon('zuplet_body'), picture('zuplet_shading'), picture('zuplet_happy'));
    setMood(element, mood);
    return element;
}

export function setMood(mascotElement, mood) {
    mascotElement.dataset.mood = mood;
    setSprite(mascotElement.lastChild, `zuplet_${mood}`);
}

/**
 * A chunky button. `look` is any of "primary" (the player's colour) and "round" (icon only). It calls `press()` when
 * tapped, or `hold(down)` as a finger comes and goes.
 */
export function button({ action, sprite, term, look = '', press, hold }) {
    const element = el('button', `button ${look}`, icon(sprite), el('span', 'label'));
    element.type = 'button';
    element.dataset.action = action;
    setLabel(element, term);
    if (press) onPress(element, press);
    if (hold) onHold(element, { start: () => hold(true), end: () => hold(false) });
    return element;
}

export function setLabel(buttonElement, term) {
    buttonElement.lastChild.textContent = text(term);
    buttonElement.setAttribute('aria-label', text(term));
}

/** Plays a short squash, for input that has no held state to show. */
export function bounce(element) {
    element.animate({ scale: ['1', '1.14 0.88', '0.95 1.06', '1'] }, { duration: 260, easing: 'ease-out' });
}
