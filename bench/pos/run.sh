#!/usr/bin/env bash
# Point of sale with 10,000 products: opening the screen, one keystroke of the search filter until
# the table shows the result, and a scanner's Enter until the cart line is on screen. Debian's
# Chromium runs the built interface; the backend's replies are served by the browser harness itself,
# so the figures measure the interface alone. Targets: the first row within 1 s, and a keystroke or a
# scan shown within one frame at 60 Hz (median 16 ms) and two frames (p95 33 ms).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
# Builds only when the sources changed since the last build.
scripts/build-ui.sh
nice node bench/pos/pos-bench.mjs "${PRODUCTS:-10000}"
