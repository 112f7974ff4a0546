// Fingers. Each element follows a finger of its own, so that two thumbs work two widgets; "click" cannot do that.

import { vibrate } from './device.js';

const CLICK_BUZZ_MS = 8;
const releasers = new Set();

/** Lets go of everything that is held, as if the fingers had been lifted. */
export function releaseAll() {
    for (const release of [...releasers]) release();
}

document.addEventListener('visibilitychange', () => document.hidden && releaseAll());
addEventListener('pagehide', releaseAll);
addEventListener('blur', releaseAll);

/**
 * Follows one finger from `start(event)` through `move(event)` to `end(event)`, which always comes, without an event
 * if the finger was not really lifted. With `drumming`, a further finger counts as a new press; else it is ignored.
 */
export function onHold(element, { start, move, end, drumming = false }) {
    let finger = null;

    function release(event) {
        finger = null;
        releasers.delete(release);
        element.classList.remove('held');
        end?.(event);
    }

    element.addEventListener('pointerdown', (event) => {
        if (element.disabled || event.button !== 0) return;
        if (finger !== null) {
            if (!drumming) return;
            release();
        }
        finger = event.pointerId;
        releasers.add(release);
        element.setPointerCapture(finger);
        element.classList.add('held');
        vibrate(CLICK_BUZZ_MS);
        start?.(event);
    });
    element.addEventListener('pointermove', (event) => event.pointerId === finger && move?.(event));
    element.addEventListener('pointerup', (event) => event.pointerId === finger && release(event));
    element.addEventListener('lostpointercapture', (event) => event.pointerId === finger && release());
}

/** Calls `press` when a finger is lifted on the element; sliding off it cancels. */
export function onPress(element, press) {
    onHold(element, { end: (event) => event && isOver(element, event) && press() });
    // Keyboards and screen readers click without a pointer.
    element.addEventListener('click', (event) => event.detail === 0 && !event.pointerType && press());
}

function isOver(element, { clientX, clientY }) {
    const slack = 16;
    const { left, right, top, bottom } = element.getBoundingClientRect();
    return clientX > left - slack && clientX < right + slack && clientY > top - slack && clientY < bottom + slack;
}

/** Where the finger is, in pixels from the element's centre. */
export function offsetFromCentre(element, { clientX, clientY }) {
    const { left, top, width, height } = element.getBoundingClientRect();
    return { x: clientX - left - width / 2, y: clientY - top - height / 2 };
}
