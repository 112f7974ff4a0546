import { el, icon } from '../lib/dom.js';
import { text } from '../lib/texts.js';
import { Msg, VolumeType } from '../protocol.js';
import { Screen } from './screen.js';

const MAX_VOLUME = 10;
// Each key is also the one under which the host reports that volume.
const CHANNELS = [
    { key: 'music', type: VolumeType.Music, sprite: 'note', term: 'PHONE_MUSIC' },
    { key: 'sfx', type: VolumeType.Sfx, sprite: 'speaker', term: 'PHONE_EFFECTS' },
];

/** The two volumes. The buttons send steps, and the meters show what the host made of them. */
export class SoundScreen extends Screen {
    #meters = new Map();

    constructor(app) {
        super(app, 'sound');
        this.tools = [this.backTool()];
        this.layOut(icon('speaker', 'emblem'), ...CHANNELS.map((channel) => this.#row(channel)));
        this.say('PHONE_SOUND');
    }

    update(volumes) {
        for (const [key, meter] of this.#meters) {
            meter.setAttribute('aria-valuenow', volumes[key]);
            [...meter.children].forEach((bar, i) => bar.classList.toggle('lit', i < volumes[key]));
        }
    }

    #row({ key, type, sprite, term }) {
        const meter = el('div', 'meter', ...Array.from({ length: MAX_VOLUME }, () => el('i')));
        meter.setAttribute('role', 'meter');
        meter.setAttribute('aria-label', text(term));
        meter.setAttribute('aria-valuemax', MAX_VOLUME);
        this.#meters.set(key, meter);
        const stepper = (sign, label, value) => this.sender(
            { action: `${key}-${sign}`, sprite: sign, term: label, look: 'round' },
            Msg.ChangeVolume,
            { type, value },
        );
        const heading = el('h2', '', icon(sprite), text(term));
        const quieter = stepper('minus', 'PHONE_QUIETER', -1);
        const louder = stepper('plus', 'PHONE_LOUDER', 1);
        return el('div', 'volume', heading, quieter, meter, louder);
    }
}
