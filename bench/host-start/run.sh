#!/usr/bin/env bash
# Start-up time and memory of the desktop host, compared with Chromium --app on the same
# built interface. Builds nothing: run `make build` first.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec /usr/bin/python3 bench/host-start/measure.py "$@"
