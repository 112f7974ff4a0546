// Messages as the host writes them. The numbers are spelled out, so that a slip in the page's own table shows.

const COLOURS = ['E69F00FF', '56B4E9FF', '009E73FF', 'CC79A7FF'];
const WIDGET_TYPES = { slide: 1, tap: 2, spin: 3, gyroscope: 4, ball: 5, horizon: 6 };

export const seat = (playerIndex) => ({
    id: 61,
    playerIndex,
    playerColor: COLOURS[playerIndex],
    playerAddColor: 'FFFFFFFF',
    showUserProfile: false,
    bFirstZupletsIntroClient: false,
});

const menuState = (shown) => ({
    id: 50,
    zupletsMenuState: JSON.stringify({ mainMenu: null, worldSelection: null, album: null, ...shown }),
    bFirstZupletsIntro: false,
});

export const mainMenu = menuState({ mainMenu: { menuButtons: { index: 0 } } });
export const intro = menuState({ mainMenu: { menuButtons: null } });
export const introStep = (state) => ({ id: 97, state });
export const album = (unlockedItem) => menuState({ album: { albumType: 0, selectedItem: 4, unlockedItem } });

export function world(index, unlocked) {
    const unplayed = { played: false, seeds: 0 };
    const levels = [unlocked ? { played: true, seeds: 2 } : unplayed, unplayed, unplayed];
    const worldSelectionButtons = { index, unlocked, seedsToUnlock: 12, world: { levels, selectedLevel: 0 } };
    return menuState({ worldSelection: { worldSelectionButtons } });
}

export const selector = (members) => ({ id: 79, ready: false, master: true, unlockedPropIds: [-7, 12], ...members });

/** Controls 2 and 3, so that a control's index is never its place on the screen. */
export function controls(...widgets) {
    const roles = widgets.map((name, place) => ({ controlIndex: place + 2, widgetType: WIDGET_TYPES[name] }));
    return { id: 52, playerRoles: JSON.stringify(roles), master: false };
}

export const result = (status, worldFinished = false) => ({ id: 57, status, worldFinished, newZuplet: false });
export const vote = (connectedPlayers, ready = false) => ({ id: 87, connectedPlayers, ready });
export const waiting = (lookAtTV, messageID = '', messageInfo = '') => ({ id: 100, lookAtTV, messageID, messageInfo });

const overlay = (state) => ({ id: 89, wait: false, state: JSON.stringify(state) });

export const pausedByOther = { id: 89, wait: true };
export const pauseMenu = overlay({ pause: { continue: true, restart: true, sound: true, exit: true }, sound: null });
export const settings = overlay({ pause: { continue: true, sound: true, credits: true }, sound: null, credits: false });
export const credits = overlay({ pause: null, sound: null, credits: true });
export const sound = (music, sfx) => overlay({ pause: null, sound: { music, sfx } });
