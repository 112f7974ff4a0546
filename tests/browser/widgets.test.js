import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useEcho } from './support/echo.js';
import * as from from './support/messages.js';
import { LANDSCAPE, lacksFingers } from './support/phone.js';
import { until } from './support/program.js';

const { join } = useEcho();

const [FIRST, SECOND] = [2, 3];
const tap = (seqNumber, down) => ({ id: 56, controlIndex: FIRST, seqNumber, status: down, justPressed: down });
const turn = (controlIndex, seqNumber, direction) => [
    { id: 98, controlIndex, seqNumber, direction },
    { id: 99, controlIndex, seqNumber: seqNumber + 1, angularVelocityAverage: 50 },
];
const spring = (seqNumber, compression, flags) => ({
    id: 54, controlIndex: SECOND, seqNumber, pressing: true, justPressed: false, justReleased: false, compression,
    ...flags,
});
const RELEASED = { pressing: false, justReleased: true };

const LIGHT = 60;
const light = (controlID, status) => ({ id: LIGHT, controlID, status });

/** Shows the widgets. Unless asked, the test does not read the badges that they light while held. */
async function play(t, widgets, { lights = false, ...options } = {}) {
    const { phone, host } = await join(t, options);
    if (!lights) host.skip(LIGHT);
    host.send(from.seat(0), from.controls(...widgets));
    await phone.shows('controls');
    return { phone, host };
}

test('two thumbs hold two widgets through a repeated start message', async (t) => {
    const { phone, host } = await play(t, ['tap', 'slide'], { viewport: LANDSCAPE });
    const left = await phone.touch(phone.widget(FIRST));
    const right = await phone.touch(phone.widget(SECOND), { x: 0, y: -70 });
    await host.expect(tap(0, true), spring(0, 0, { justPressed: true }));

    host.send(from.controls('tap', 'slide'), from.seat(1));
    await phone.reads(/^2$/);

    await right.moveTo({ x: 0, y: -10 });
    const [{ compression }] = await host.takeUntil(() => true);
    assert.ok(compression > 0.3 && compression < 0.7, `half a pull gave ${compression}`);
    await left.lift();
    await host.expect(tap(1, false));

    await right.moveTo({ x: 0, y: 120 });
    await right.lift();
    await host.expect(spring(2, 1), spring(3, 1, RELEASED));
});

test('a third finger presses a button while two thumbs hold on', { skip: lacksFingers(3) }, async (t) => {
    const { phone, host } = await play(t, ['tap', 'slide'], { viewport: LANDSCAPE });
    const left = await phone.touch(phone.widget(FIRST));
    const right = await phone.touch(phone.widget(SECOND), { x: 0, y: -70 });
    await host.expect(tap(0, true), spring(0, 0, { justPressed: true }));

    await phone.press('pause');
    await host.expect({ id: 88 });
    await left.lift();
    await right.lift();
    await host.expect(tap(1, false), spring(1, 0, RELEASED));
});

test('every finger drumming on a tap widget is a press', async (t) => {
    const { phone, host } = await play(t, ['tap']);
    const first = await phone.touch(phone.widget(FIRST));
    const second = await phone.touch(phone.widget(FIRST), { x: 40, y: 0 });
    await first.lift();
    await second.lift();
    await host.expect(tap(0, true), tap(1, false), tap(2, true), tap(3, false));
});

test('the wheel reports degrees and seconds, and zeros while it is held still', async (t) => {
    const { phone, host } = await play(t, ['spin']);
    for (const degrees of [450, -270]) {
        const finger = await phone.crank(phone.widget(FIRST), degrees);
        let turned = 0;
        const isStillAtTheEnd = (report, index) => {
            turned = (index === 0 ? 0 : turned) + report.delta;
            return Math.abs(turned - degrees) < 2 && report.delta === 0 && report.pressed;
        };
        const reports = await host.takeUntil(isStillAtTheEnd);
        await finger.lift();
        const release = (await host.takeUntil((report) => !report.pressed)).at(-1);

        assert.deepEqual(Object.keys(release), ['id', 'controlIndex', 'seqNumber', 'timestamp', 'pressed', 'delta']);
        assert.deepEqual([release.id, release.controlIndex], [53, FIRST]);
        const secondsSinceLoad = await phone.evaluate(() => performance.now() / 1000);
        assert.ok(reports[0].timestamp < release.timestamp && release.timestamp <= secondsSinceLoad + 0.001);
    }
});

test('the motion widgets work by touch alone', async (t) => {
    const { phone, host } = await play(t, ['gyroscope', 'horizon']);
    for (const control of [FIRST, SECOND]) {
        await phone.tap(phone.widget(control), { x: -80, y: 30 });
        await phone.tap(phone.widget(control), { x: 80, y: 30 });
        await host.expect(...turn(control, 0, -1), ...turn(control, 2, 1));
    }
    host.send(from.controls('ball'));
    await phone.waitFor('.ball');
    await phone.tap(phone.widget(FIRST));
    await host.expect({ id: 99, controlIndex: FIRST, seqNumber: 0, angularVelocityAverage: 50 });
});

test('the sensors work them too, but not the swing back, a tremble, or once the level is over', async (t) => {
    const { phone, host } = await play(t, ['gyroscope', 'ball']);
    // WebKitGTK has no DeviceMotionEvent, but the page reads only the event's fields.
    const move = (...samples) => phone.evaluate((all) => {
        for (const sample of all) {
            const { DeviceMotionEvent } = window;
            const event = DeviceMotionEvent
                ? new DeviceMotionEvent('devicemotion', sample)
                : Object.assign(new Event('devicemotion'), sample);
            dispatchEvent(event);
        }
    }, samples);
    await move(
        { rotationRate: { gamma: 40 }, acceleration: { x: 2, y: 1, z: 0 } },
        { rotationRate: { gamma: -300 } },
        { rotationRate: { gamma: 300 } },
        { acceleration: { x: 0, y: 0, z: 24 } },
    );
    await host.expect(...turn(FIRST, 0, 1));
    await host.expect({ id: 99, controlIndex: SECOND, seqNumber: 0, angularVelocityAverage: 100 });

    host.send(from.result(2));
    await phone.shows('result');
    await phone.pause(200);
    await move({ acceleration: { x: 0, y: 0, z: 24 } });
    await phone.press('ready');
    await host.expect({ id: 58 });
});

const FOUR_FINGERS = { skip: lacksFingers(4) };

test(
    'fast forward and show-my-traps last while they are held, and a hidden page lets go of everything',
    FOUR_FINGERS,
    async (t) => {
        const { phone, host } = await play(t, ['tap', 'slide'], { lights: true });
        const hurry = (status) => ({ id: 67, type: 1, status });
        const indicators = (status) => [FIRST, SECOND].map((controlID) => light(controlID, status));
        for (const action of ['fast-forward', 'show-traps']) await phone.touch(phone.button(action));
        for (const control of [FIRST, SECOND]) await phone.touch(phone.widget(control));
        await host.expect(hurry(true), ...indicators(true), tap(0, true), light(FIRST, true),
            spring(0, 0, { justPressed: true }), light(SECOND, true));
        await phone.hide();
        await host.expect(hurry(false), ...indicators(false), tap(1, false), light(FIRST, false),
            spring(1, 0, RELEASED), light(SECOND, false));
    },
);

test('two widgets of one kind wear different marks, and each lights only its own badges while held', async (t) => {
    const { phone, host } = await play(t, ['tap', 'tap'], { lights: true });
    assert.deepEqual(await phone.marks(), [
        { controlIndex: FIRST, mark: 'star' },
        { controlIndex: SECOND, mark: 'moon' },
    ]);
    await phone.screenshot('two-taps');
    const finger = await phone.touch(phone.widget(SECOND));
    const press = (seqNumber, down) => ({ id: 56, controlIndex: SECOND, seqNumber, status: down, justPressed: down });
    await host.expect(press(0, true), light(SECOND, true));
    await finger.lift();
    await host.expect(press(1, false), light(SECOND, false));
});

test('sequence numbers wrap from 32767 to 0', async (t) => {
    const { phone } = await join(t);
    const last = await phone.evaluate(async () => {
        const { Widget } = await import('/widgets/widget.js');
        const numbers = [];
        const widget = new Widget({ send: (id, { seqNumber }) => numbers.push(seqNumber) }, 0, 'tap', '');
        for (let i = 0; i < 32770; i++) widget.send(56, {});
        return numbers.slice(-3);
    });
    assert.deepEqual(last, [32767, 0, 1]);
});

test('holding Faster says that it works only while everybody holds it', async (t) => {
    const { phone, host } = await play(t, ['tap']);
    assert.equal(await phone.count('.hurry-hint:not([hidden])'), 0);
    const finger = await phone.touch(phone.button('fast-forward'));
    await host.expect({ id: 67, type: 1, status: true });
    await phone.waitFor('.hurry-hint');
    assert.equal(await phone.text('.hurry-hint'), 'Faster only while everybody holds it');
    await phone.screenshot('faster-held');
    await finger.lift();
    await host.expect({ id: 67, type: 1, status: false });
    await phone.waitFor('.hurry-hint', { state: 'hidden' });
});

test('the pad\'s icons are fetched as the page opens, so that the first pad shows them with its buttons', async (t) => {
    const { phone } = await join(t);
    const wanted = ['tap', 'pull', 'fast', 'eye', 'pause'].map((name) => `/sprites/phone/${name}.svg`);
    wanted.push('/sprites/ui/marks/star.svg', '/sprites/ui/marks/moon.svg');
    let fetched = [];
    await until(
        async () => {
            fetched = await phone.evaluate(() =>
                performance.getEntriesByType('resource').map(({ name }) => new URL(name).pathname),
            );
            return wanted.every((path) => fetched.includes(path));
        },
        () => `all of ${wanted} among ${fetched}, with no pad shown yet`,
    );
    assert.equal(await phone.count('.screen.controls'), 0);
});
