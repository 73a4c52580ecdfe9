import { BACKEND_PORT, createRun, portAnswers, removeRun, startBackend, stopBackend } from './backend-process';

/** Starts the reference backend on a throw-away data area (demo database), stopped after the run. */
export default async function globalSetup(): Promise<() => Promise<void>> {
  if (await portAnswers()) {
    throw new Error(`Le port 127.0.0.1:${BACKEND_PORT} est déjà occupé : arrêtez le backend en cours avant les tests de bout en bout.`);
  }
  const run = createRun();
  try {
    await startBackend(run);
  } catch (error) {
    removeRun(run);
    throw error;
  }
  // Stops whichever backend serves the run at the end, also one a test restarted.
  return async () => {
    try {
      await stopBackend(run);
    } finally {
      removeRun(run);
    }
  };
}
