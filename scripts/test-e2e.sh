#!/usr/bin/env bash
# End-to-end tests: Debian's Chromium against the built standalone interface and the reference
# backend, both started by the Playwright harness on loopback with a throw-away data area.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f dist/front-boutique/browser/index.html ] || scripts/build-ui.sh
nice npx playwright test "$@"
