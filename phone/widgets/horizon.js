import { el } from '../lib/dom.js';
import { TurnWidget } from './turn.js';

const TILT_DEGREES = 32;

/** A horizon that dips to one side and levels out again, for platforms that tilt. */
export class HorizonWidget extends TurnWidget {
    constructor(app, controlIndex) {
        const horizon = el('div', 'skyline');
        super(app, controlIndex, 'horizon', horizon, (direction) => {
            const rotate = ['0deg', `${direction * TILT_DEGREES}deg`, '0deg'];
            horizon.animate({ rotate, offset: [0, 0.3, 1] }, { duration: 600, easing: 'ease-out' });
        });
    }
}
