#!/usr/bin/env bash
# The desktop host's unit and integration tests (the integration tests run the real binaries
# under their own Xvfb, one at a time, and need 127.0.0.1:8001 for themselves), then its
# Windows side under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
test -x build/host/korvel-vezav || scripts/build-host.sh
cd build/host
ctest --output-on-failure --timeout 900
cd ../..
scripts/test-host-windows.sh
