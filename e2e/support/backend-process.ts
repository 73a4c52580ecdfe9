import { spawn } from 'node:child_process';
import { closeSync, existsSync, mkdirSync, mkdtempSync, openSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createConnection } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

export const BACKEND_PORT = 8001;
const START_TIMEOUT_MS = 90_000;
const STOP_GRACE_MS = 10_000;
const STOP_TIMEOUT_MS = 20_000;
const POLL_MS = 200;

/** Set by the global setup before the workers start, so that they find the same run. */
const RUN_DIR_VARIABLE = 'KORVEL_E2E_RUN_DIR';

/**
 * One end-to-end run's backend: its data area (kept across restarts), the process group of the
 * backend currently serving it, and the log all its starts write to.
 */
export interface BackendRun {
  readonly dir: string;
  readonly dataDir: string;
  readonly pidFile: string;
  readonly logFile: string;
}

function runAt(dir: string): BackendRun {
  return { dir, dataDir: join(dir, 'data'), pidFile: join(dir, 'backend.pid'), logFile: join(dir, 'backend.log') };
}

/** A fresh throw-away run, published to the workers through the environment. */
export function createRun(): BackendRun {
  const run = runAt(mkdtempSync(join(tmpdir(), 'korvel-e2e-')));
  mkdirSync(run.dataDir);
  process.env[RUN_DIR_VARIABLE] = run.dir;
  return run;
}

/** The run the global setup created. */
export function currentRun(): BackendRun {
  const dir = process.env[RUN_DIR_VARIABLE];
  if (!dir || !existsSync(dir)) throw new Error(`${RUN_DIR_VARIABLE} ne désigne aucun dossier : le backend n'a pas été lancé par la mise en place globale`);
  return runAt(dir);
}

export function removeRun(run: BackendRun): void {
  rmSync(run.dir, { recursive: true, force: true });
}

export function portAnswers(port = BACKEND_PORT): Promise<boolean> {
  return new Promise((resolve) => {
    const socket = createConnection({ host: '127.0.0.1', port });
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
}

/**
 * Whether a process of the group still runs. Zombies do not count: a backend restarted by a worker
 * that has since ended is left to a parent that may never reap it.
 */
function groupAlive(pgid: number): boolean {
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat: string;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue; // ended while listing
    }
    // "pid (command) state ppid pgrp ...": the command may hold spaces and parentheses.
    const [state, , pgrp] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (Number(pgrp) === pgid && state !== 'Z') return true;
  }
  return false;
}

function signalGroup(pgid: number, signal: NodeJS.Signals): void {
  try {
    process.kill(-pgid, signal);
  } catch (error) {
    if ((error as NodeJS.ErrnoException).code !== 'ESRCH') throw error;
  }
}

function recordedGroup(run: BackendRun): number | null {
  if (!existsSync(run.pidFile)) return null;
  const pgid = Number(readFileSync(run.pidFile, 'utf8').trim());
  return Number.isInteger(pgid) && pgid > 1 ? pgid : null;
}

function logTail(run: BackendRun): string {
  return existsSync(run.logFile) ? readFileSync(run.logFile, 'utf8').slice(-20_000) : '';
}

/**
 * Serves the run's data area with scripts/backend-serve.sh and waits until the port answers.
 * The backend outlives the process that starts it (a worker may restart it); whoever stops it
 * finds its process group in the run's pid file.
 */
export async function startBackend(run: BackendRun): Promise<void> {
  if (await portAnswers()) throw new Error(`Le port 127.0.0.1:${BACKEND_PORT} est déjà occupé : impossible de lancer le backend`);
  const log = openSync(run.logFile, 'a');
  // Own process group: PHP's server may fork workers, and the whole group must stop together.
  const child = spawn('scripts/backend-serve.sh', [run.dataDir], { detached: true, stdio: ['ignore', log, log] });
  closeSync(log);
  child.unref();
  if (child.pid === undefined) throw new Error("Le backend n'a pas pu être lancé");
  writeFileSync(run.pidFile, String(child.pid));

  const deadline = Date.now() + START_TIMEOUT_MS;
  while (!(await portAnswers())) {
    if (child.exitCode !== null || Date.now() > deadline) {
      const reason = child.exitCode !== null ? `s'est arrêté (code ${child.exitCode})` : `ne répond pas sur 127.0.0.1:${BACKEND_PORT}`;
      console.error(logTail(run));
      await stopBackend(run);
      throw new Error(`Le backend ${reason}`);
    }
    await sleep(POLL_MS);
  }
}

/** Stops the backend's whole process group (if one runs) and waits until the port no longer answers. */
export async function stopBackend(run: BackendRun): Promise<void> {
  const pgid = recordedGroup(run);
  if (pgid !== null) {
    signalGroup(pgid, 'SIGTERM');
    const started = Date.now();
    let killed = false;
    while (groupAlive(pgid) || (await portAnswers())) {
      const waited = Date.now() - started;
      if (waited > STOP_TIMEOUT_MS) throw new Error(`Le backend (groupe ${pgid}) ne s'arrête pas`);
      if (!killed && waited > STOP_GRACE_MS) {
        signalGroup(pgid, 'SIGKILL');
        killed = true;
      }
      await sleep(POLL_MS);
    }
    rmSync(run.pidFile, { force: true });
  }
  if (await portAnswers()) throw new Error(`Le port 127.0.0.1:${BACKEND_PORT} répond encore : un autre programme l'occupe`);
}
