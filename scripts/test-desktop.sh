#!/usr/bin/env bash
# Desktop end-to-end tests: the standalone edition's real WebKitGTK window, driven through
# WebKitWebDriver under Xvfb, with its own local server; each run on a throw-away data area.
set -euo pipefail
cd "$(dirname "$0")/.."
test -x build/host/korvel-vezav-standalone || scripts/build-host.sh
npx tsc -p desktop-e2e/tsconfig.json
# The local server's port is fixed, as in the Chromium end-to-end suite: take turns with it.
exec 9>"${TMPDIR:-/tmp}/korvel-e2e.lock"
if ! flock -n 9; then
  echo "Une autre exécution des tests de bout en bout est en cours : attente de sa fin"
  flock 9
fi
exec xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" \
  nice npx vitest run --config desktop-e2e/vitest.config.mts "$@"
