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
    #scratch;

    /** Its data folder is a temporary one, unless `env` names another. */
    async start(name, { args = [], env = {} } = {}) {
        this.#scratch = mkdtempSync(path.join(tmpdir(), 'zuplets-'));
        const settings = { ZUPLETS_PORT: '0', ZUPLETS_ADDRESS: '127.0.0.1', ZUPLETS_DATA_DIR: this.#scratch, ...env };
        this.#child = spawn(path.join(buildDir, name), args, {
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
        );
        this.joinUrl = joinLine.slice('Join at '.length);
        return this;
    }

    writeLine(line) {
        this.#child.stdin.write(`${line}\n`);
    }

    async stop() {
        if (this.#child.kill()) await once(this.#child, 'exit');
        rmSync(this.#scratch, { recursive: true, force: true });
    }
}
