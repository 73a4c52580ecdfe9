#!/usr/bin/env bash
# Builds the desktop host (both editions, tests included) into build/host and lays the
# backend beside it where the standalone edition looks for it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/host
mkdir -p "$build"
# Several suites may ask for a build at the same time on a shared machine: one at a time.
exec 9> "$build/.build.lock"
flock 9

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S host -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
fi
if ! nice cmake --build "$build" -- -j2 > "$build/build.log" 2>&1; then
  cat "$build/build.log"
  echo "Échec de la construction de l'hôte (journal : $build/build.log)" >&2
  exit 1
fi

# The standalone edition finds resources/backend/artisan next to its executable.
mkdir -p "$build/resources"
ln -sfn ../../../backend "$build/resources/backend"
