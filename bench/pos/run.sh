#!/usr/bin/env bash
# Point of sale with 10,000 products: opening the screen, one keystroke of the search filter until
# the table shows the result, and a scanner's Enter until the cart line is on screen. Debian's
# Chromium runs the built interface; the backend's replies are served by the browser harness itself,
# so the figures measure the interface alone. Compared with the 100 ms budget within which a
# response feels instant to the cashier.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
[ -f dist/front-boutique/browser/index.html ] || scripts/build-ui.sh
nice node bench/pos/pos-bench.mjs "${PRODUCTS:-10000}"
