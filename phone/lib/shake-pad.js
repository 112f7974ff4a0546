import { onShake } from './motion.js';
import { onHold } from './touch.js';

const RUB_PIXELS = 70;
const RUB_GAP_MS = 80;

/** Calls `shaken(strength)` when the phone is shaken, and when the element is tapped or rubbed instead. */
export function onShakeOrRub(element, signal, shaken) {
    let from = null;
    function jolt(event) {
        from = event;
        shaken(1);
    }
    function rub(event) {
        const distance = Math.hypot(event.clientX - from.clientX, event.clientY - from.clientY);
        if (distance >= RUB_PIXELS && event.timeStamp - from.timeStamp >= RUB_GAP_MS) jolt(event);
    }
    onHold(element, { start: jolt, move: rub, drumming: true });
    onShake(signal, shaken);
}
