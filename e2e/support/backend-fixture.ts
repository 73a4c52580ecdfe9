import { test as base } from '@playwright/test';
import { currentRun, portAnswers, startBackend, stopBackend } from './backend-process';

/** Stops and starts the run's real backend; its data area survives a restart. */
export interface BackendControl {
  stop(): Promise<void>;
  start(): Promise<void>;
}

/** Tests that take `backend` may stop it: it answers again for the next test, even after a failure. */
export const test = base.extend<{ backend: BackendControl }>({
  backend: async ({}, use) => {
    const run = currentRun();
    await use({ stop: () => stopBackend(run), start: () => startBackend(run) });
    if (!(await portAnswers())) await startBackend(run);
  },
});

export { expect } from '@playwright/test';
