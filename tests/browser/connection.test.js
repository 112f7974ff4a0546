import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useEcho } from './support/echo.js';
import * as from from './support/messages.js';

const { echo, scan, join } = useEcho();

test('a wrong code asks again, and the right one typed in survives a reload', async (t) => {
    const code = new URL(echo.joinUrl).searchParams.get('code');
    const phone = await scan(t);
    await phone.join('Robin', code === '000000' ? '000001' : '000000');
    await phone.reads('That is not the code on the TV.');
    const first = await echo.connectionAfter(() => phone.join('Robin', code));
    await phone.shows('waiting');

    const second = await echo.connectionAfter(() => phone.reload());
    assert.deepEqual([second.uid, second.name], [first.uid, 'Robin']);
    const { host: stranger } = await join(t);
    assert.notEqual(stranger.uid, first.uid);
});

test('a dropped phone says so, comes back as the same player, and waits out its own old socket', async (t) => {
    const { phone, host } = await join(t);
    host.send(from.seat(0), from.controls('tap'));
    await phone.shows('controls');
    await phone.touch(phone.widget(2));
    await phone.setOffline(true);
    await phone.reads('Reconnecting');
    await phone.screenshot('reconnecting');

    const tooEarly = await echo.connectionAfter(() => phone.setOffline(false));
    const back = (await echo.connectionAfter(() => tooEarly.send({ id: 66 }))).skip(60);
    assert.equal(back.uid, host.uid);
    await phone.shows('controls');
    back.send(from.seat(0), from.controls('tap'));
    await phone.waitFor('.reconnecting', { state: 'hidden' });

    await phone.tap(phone.widget(2));
    const reports = await back.takeUntil((report) => !report.status);
    assert.deepEqual(reports.map((report) => report.status), [true, false]);
});

test('a page that comes back from the background with its socket closed unannounced dials again', async (t) => {
    const { phone, host } = await join(t);
    host.send(from.seat(0), from.controls('tap'));
    await phone.shows('controls');
    await phone.evaluate(() => {
        const { send } = WebSocket.prototype;
        WebSocket.prototype.send = function (data) {
            window.linkSocket = this;
            return send.call(this, data);
        };
    });
    await phone.tap(phone.widget(2));
    const back = await echo.connectionAfter(() =>
        phone.evaluate(() => {
            linkSocket.onclose = null;
            linkSocket.close();
            dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true }));
        }),
    );
    assert.equal(back.uid, host.uid);
});

test('a phone turned away from a full game keeps asking until it has a seat', async (t) => {
    const { phone, host } = await join(t);
    const retry = await echo.connectionAfter(() => host.send({ id: 66 }));
    await phone.shows('full');
    retry.send(from.seat(3));
    await phone.shows('waiting');
});

test('a page opened again takes its seat back untouched, and a second tab says that it already plays', async (t) => {
    const { phone, host } = await join(t);
    host.send(from.seat(1), from.waiting(false));
    await phone.shows('waiting');

    const back = await echo.connectionAfter(() => phone.reopen());
    assert.equal(back.uid, host.uid);
    back.send(from.seat(1), from.controls('tap'));
    await phone.shows('controls');

    let tab;
    const first = await echo.connectionAfter(async () => (tab = await phone.openTab()));
    t.after(() => tab.close());
    // The first refusal is taken for this phone's own socket on its way out.
    const again = await echo.connectionAfter(() => first.send({ id: 66, playing: true }));
    assert.deepEqual([first.uid, again.uid], [host.uid, host.uid]);
    again.send({ id: 66, playing: true });
    await tab.shows('full');
    await tab.reads('This phone is already playing');
    await tab.screenshot('already-playing');
    await phone.shows('controls');
});

test('leaving during a level asks first, and elsewhere it does not', async (t) => {
    const { phone, host } = await join(t);
    host.send(from.seat(0), from.controls('tap'));
    await phone.tap(phone.widget(2));
    assert.equal(await phone.leave(), true);
    await phone.shows('controls');

    host.send(from.result(1), from.mainMenu);
    await phone.shows('menu');
    assert.equal(await phone.leave(), false);
});
