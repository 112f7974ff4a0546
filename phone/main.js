import { App } from './app.js';
import { keepAwake, suppressBrowserGestures } from './lib/device.js';
import { keepSpritesAtHand } from './lib/dom.js';
import { loadTexts } from './lib/texts.js';
import { PAD_SPRITES } from './screens/controls.js';

suppressBrowserGestures();
keepAwake();
keepSpritesAtHand(PAD_SPRITES);
await loadTexts(navigator.languages);
new App(document.body).start();
