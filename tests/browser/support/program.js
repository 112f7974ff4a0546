import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { setTimeout as delay } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

export const projectRoot = fileURLToPath(new URL('../../..', import.meta.url));
const buildDir = path.resolve(projectRoot, process.env.ZUPLETS_BUILD_DIR ?? 'build/dev');

/** Generous, since it only runs out when a test fails or the machine is very busy. */
export const PATIENCE_MS = 30_000;

/** How long a program has to end once it is asked to. */
const ENDING_MS = 20_000;

// The programs that the tests started and that still run, and the hosts' data folders. They are killed and removed
// with the test file, also when the runner stops it for taking too long: it does so by a signal, which would otherwise
// skip the handlers of `exit`. Those cannot wait, so there is no asking first, and a folder that a program killed just
// now still writes to is tried again.
const running = new Set();
const scratchFolders = new Set();
process.on('exit', () => {
    running.forEach((child) => child.kill('SIGKILL'));
    scratchFolders.forEach((folder) => rmSync(folder, { recursive: true, force: true, maxRetries: 3 }));
});
process.on('SIGTERM', () => process.exit(143));

/** Starts a program, which is killed at the latest with the test file. */
export function start(command, args, options) {
    const child = spawn(command, args, options);
    running.add(child);
    child.on('exit', () => running.delete(child));
    return child;
}

/**
 * Asks a child process to end, and kills it if it has not within a while. Gives whether it ended when asked, so that
 * a program of ours that hangs on its way out fails its test.
 */
export async function end(child, patienceMs = ENDING_MS) {
    if (child.exitCode !== null || child.signalCode !== null) return true;
    const exited = once(child, 'exit');
    child.kill();
    let timer;
    const late = new Promise((resolve) => (timer = setTimeout(resolve, patienceMs, false)));
    const asked = await Promise.race([exited.then(() => true), late]);
    clearTimeout(timer);
    if (!asked) {
        child.kill('SIGKILL');
        await exited;
    }
    return asked;
}

/** Polls until `probe` gives something truthy, and returns that. */
export async function until(probe, describe, patienceMs = PATIENCE_MS) {
    const deadline = Date.now() + patienceMs;
    for (;;) {
        const result = await probe();
        if (result) return result;
        if (Date.now() > deadline) throw new Error(`Gave up waiting for ${describe()}`);
        await delay(10);
    }
}

/** A built program that carries the phone link, on a free local port. */
export class Program {
    /** Everything that it has printed on standard output. */
    lines = [];
    /** The errors in its log. */
    errors = [];
    joinUrl = '';
    #child;
    #name = '';
    #scratch;

    /** Its data folder is a temporary one, unless `env` names another. */
    async start(name, { args = [], env = {} } = {}) {
        this.#name = name;
        this.#scratch = mkdtempSync(path.join(tmpdir(), 'zuplets-'));
        scratchFolders.add(this.#scratch);
        const settings = { ZUPLETS_PORT: '0', ZUPLETS_ADDRESS: '127.0.0.1', ZUPLETS_DATA_DIR: this.#scratch, ...env };
        this.#child = start(path.join(buildDir, name), args, {
            cwd: projectRoot,
            env: { ...process.env, ...settings },
            stdio: 'pipe',
        });
        await once(this.#child, 'spawn');
        createInterface(this.#child.stdout).on('line', (line) => this.lines.push(line));
        createInterface(this.#child.stderr).on('line', (line) => {
            console.error(line);
            if (/^error/i.test(line)) this.errors.push(line);
        });
        const joinLine = await until(
            () => this.lines.find((line) => line.startsWith('Join at ')),
            () => `${name} to print its address`,
        ).catch(async (error) => {
            await this.stop().catch(() => {});
            throw error;
        });
        this.joinUrl = joinLine.slice('Join at '.length);
        return this;
    }

    writeLine(line) {
        this.#child.stdin.write(`${line}\n`);
    }

    async stop() {
        const ended = await end(this.#child);
        rmSync(this.#scratch, { recursive: true, force: true });
        scratchFolders.delete(this.#scratch);
        if (!ended) throw new Error(`${this.#name} did not end within ${ENDING_MS / 1000} s of being asked to`);
    }
}
