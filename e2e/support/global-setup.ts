import { ChildProcess, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createConnection } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const BACKEND_PORT = 8001;
const READY_TIMEOUT_MS = 90_000;

function portAnswers(port: number): Promise<boolean> {
  return new Promise((resolve) => {
    const socket = createConnection({ host: '127.0.0.1', port });
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
}

async function waitForBackend(child: ChildProcess): Promise<void> {
  const deadline = Date.now() + READY_TIMEOUT_MS;
  while (Date.now() < deadline) {
    if (child.exitCode !== null) throw new Error(`Le backend s'est arrêté (code ${child.exitCode})`);
    if (await portAnswers(BACKEND_PORT)) return;
    await new Promise((r) => setTimeout(r, 250));
  }
  throw new Error('Le backend ne répond pas sur 127.0.0.1:8001');
}

/** Starts the reference backend on a throw-away data area (demo database), stopped after the run. */
export default async function globalSetup(): Promise<() => Promise<void>> {
  if (await portAnswers(BACKEND_PORT)) {
    throw new Error('Le port 127.0.0.1:8001 est déjà occupé : arrêtez le backend en cours avant les tests de bout en bout.');
  }
  const dataDir = mkdtempSync(join(tmpdir(), 'korvel-e2e-'));
  // Own process group: PHP's server may fork workers, and the whole group must stop together.
  const child = spawn('scripts/backend-serve.sh', [dataDir], { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  // The server logs every request on stderr: keep only the start, to explain a failed start-up.
  let startLog = '';
  child.stderr?.on('data', (chunk: Buffer) => {
    if (startLog.length < 20_000) startLog += chunk.toString();
  });
  try {
    await waitForBackend(child);
  } catch (error) {
    console.error(startLog);
    if (child.pid && child.exitCode === null) process.kill(-child.pid, 'SIGTERM');
    rmSync(dataDir, { recursive: true, force: true });
    throw error;
  }
  return async () => {
    if (child.pid && child.exitCode === null) {
      process.kill(-child.pid, 'SIGTERM');
      await new Promise((r) => child.once('exit', r));
    }
    rmSync(dataDir, { recursive: true, force: true });
  };
}
