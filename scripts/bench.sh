#!/usr/bin/env bash
# Runs every benchmark under bench/; each prints its own figures and the peer it is compared with.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
for runner in bench/*/run.sh; do
  [ -e "$runner" ] || continue
  echo "=== ${runner%/run.sh} ==="
  bash "$runner" || status=1
done
exit $status
