// The motion sensors, as gestures. They are an extra: over plain HTTP no event ever comes, and touch does it all.

const SHAKE_ACCELERATION = 12; // m/s², gravity excluded
const SHAKE_GAP_MS = 150;
const TURN_RATE = 170; // degrees a second around the screen's normal
const TURN_GAP_MS = 550; // long enough to swing the phone back without turning the other way

// Some browsers want to be asked, and only from within a touch.
document.addEventListener('pointerup', () => window.DeviceMotionEvent?.requestPermission?.().catch(() => {}), {
    once: true,
});

/** Calls `shaken(strength)` for each jolt, strength 1 being the weakest that counts, until `signal` aborts. */
export function onShake(signal, shaken) {
    listen(signal, SHAKE_GAP_MS, shaken, ({ acceleration }) => {
        const strength = Math.hypot(acceleration?.x ?? 0, acceleration?.y ?? 0, acceleration?.z ?? 0);
        return strength >= SHAKE_ACCELERATION ? strength / SHAKE_ACCELERATION : 0;
    });
}

/** Calls `turned(direction)` when the phone is flicked like a steering wheel, +1 being clockwise. */
export function onTurn(signal, turned) {
    listen(signal, TURN_GAP_MS, turned, ({ rotationRate }) => {
        // Browsers report the rate around the z axis as gamma, counterclockwise positive.
        const rate = rotationRate?.gamma ?? 0;
        return Math.abs(rate) >= TURN_RATE ? -Math.sign(rate) : 0;
    });
}

function listen(signal, gapMs, report, measure) {
    let last = -Infinity;
    function sample(event) {
        const value = measure(event);
        if (value === 0 || event.timeStamp - last < gapMs) return;
        last = event.timeStamp;
        report(value);
    }
    addEventListener('devicemotion', sample, { signal });
}
