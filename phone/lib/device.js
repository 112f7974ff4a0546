// What the page asks of the phone itself. Browsers grant each of these or not, and the game plays either way.

export function vibrate(milliseconds) {
    // Before the first touch the browser refuses, and complains on the console.
    if (navigator.userActivation?.hasBeenActive !== false) navigator.vibrate?.(milliseconds);
}

export function keepAwake() {
    let lock = null;
    async function request() {
        if (document.hidden || (lock && !lock.released)) return;
        lock = await navigator.wakeLock?.request('screen').catch(() => null);
    }
    // The lock ends whenever the page is hidden, and some browsers give it only during a touch.
    document.addEventListener('visibilitychange', request);
    document.addEventListener('pointerup', request);
    request();
}

/** Stops the zooming and the long-press menu that some browsers keep in spite of the style sheet. */
export function suppressBrowserGestures() {
    const suppress = (event) => event.target.closest?.('input') || event.preventDefault();
    for (const type of ['gesturestart', 'dblclick', 'contextmenu', 'selectstart']) {
        document.addEventListener(type, suppress);
    }
}
