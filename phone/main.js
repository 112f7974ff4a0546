import { App } from './app.js';
import { keepAwake, suppressBrowserGestures } from './lib/device.js';
import { loadTexts } from './lib/texts.js';

suppressBrowserGestures();
keepAwake();
await loadTexts(navigator.languages);
new App(document.body).start();
