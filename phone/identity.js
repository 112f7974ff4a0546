// What the phone remembers about its player. The token and the name are for good. The code of the last game joined is
// kept too, so that the same address opened again, in a reload or a new tab, goes straight back into that game, while
// the scan of a new game's code offers to change the name.

const fallback = new Map(); // for browsers that deny storage

function read(area, key) {
    try {
        return window[area].getItem(key) ?? fallback.get(key) ?? '';
    } catch {
        return fallback.get(key) ?? '';
    }
}

function write(area, key, value) {
    try {
        window[area].setItem(key, value);
    } catch {
        fallback.set(key, value);
    }
}

/** The credential for this player's seat. It goes into the hello and nowhere else. */
export function token() {
    let digits = read('localStorage', 'zuplets.token');
    if (!/^[0-9a-f]{32}$/.test(digits)) {
        const bytes = crypto.getRandomValues(new Uint8Array(16));
        digits = Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
        write('localStorage', 'zuplets.token', digits);
    }
    return digits;
}

export const savedName = () => read('localStorage', 'zuplets.name');
export const joinedCode = () => read('sessionStorage', 'zuplets.code') || read('localStorage', 'zuplets.code');
export const scannedCode = () => new URLSearchParams(location.search).get('code') ?? '';

export function rememberJoin({ name, code }) {
    write('localStorage', 'zuplets.name', name);
    write('sessionStorage', 'zuplets.code', code);
    write('localStorage', 'zuplets.code', code);
    history.replaceState(null, '', `?code=${code}`);
}

export function forgetCode() {
    write('sessionStorage', 'zuplets.code', '');
    write('localStorage', 'zuplets.code', '');
}
