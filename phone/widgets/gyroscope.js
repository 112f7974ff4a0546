import { icon } from '../lib/dom.js';
import { TurnWidget } from './turn.js';

const STEP_DEGREES = 45;

/** A dial that clicks round, for platforms and pistons that turn in steps. */
export class GyroscopeWidget extends TurnWidget {
    constructor(app, controlIndex) {
        const dial = icon('dial', 'dial');
        let steps = 0;
        super(app, controlIndex, 'gyroscope', dial, (direction) => {
            steps += direction;
            dial.style.rotate = `${steps * STEP_DEGREES}deg`;
        });
    }
}
