#!/usr/bin/env bash
# End-to-end tests: Debian's Chromium against the built standalone interface and the reference
# backend, both started by the Playwright harness on loopback with a throw-away data area.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-ui.sh
# Playwright only strips types: check them first so a wrong call fails here, not mid-run.
npx tsc -p tsconfig.e2e.json --noEmit
# The backend and page ports are fixed: runs on one machine take turns.
exec 9>"${TMPDIR:-/tmp}/korvel-e2e.lock"
if ! flock -n 9; then
  echo "Une autre exécution des tests de bout en bout est en cours : attente de sa fin"
  flock 9
fi
nice npx playwright test "$@"
