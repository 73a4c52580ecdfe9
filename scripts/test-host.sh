#!/usr/bin/env bash
# The desktop host's unit and integration tests (the integration tests run the real binaries
# under their own Xvfb, one at a time, and need 127.0.0.1:8001 for themselves), then its
# Windows side under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
test -x build/host/korvel-vezav || scripts/build-host.sh
# The port is fixed (the Windows tests under Wine use it as well): take turns with the end-to-end
# suites and benchmarks. The lock is held by flock alone (-o), so a server a test leaves behind
# cannot keep it.
lock="${TMPDIR:-/tmp}/korvel-e2e.lock"
flock -n "$lock" true || echo "Le port 8001 est utilisé par une autre suite : attente de sa fin"
flock -o "$lock" sh -c 'cd build/host && ctest --output-on-failure --timeout 900 && cd ../.. && exec scripts/test-host-windows.sh'
