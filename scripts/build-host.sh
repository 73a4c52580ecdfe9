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

# The test build: WebDriver may drive it (--automation), and it has no update address, so it
# never looks for updates. Settings are passed at every run so an older cache follows them.
cmake -S host -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_AUTOMATION=ON \
  -DKORVEL_UPDATE_ENDPOINT= > /dev/null
if ! nice cmake --build "$build" -- -j2 > "$build/build.log" 2>&1; then
  cat "$build/build.log"
  echo "Échec de la construction de l'hôte (journal : $build/build.log)" >&2
  exit 1
fi

# A first start copies the seed database; one older than the backend code that shapes it would
# be migrated at that start, seconds before the sign-in form can be used.
seed=backend/database/database.sqlite
if [ ! -s "$seed" ] || [ -n "$(find backend/database backend/app backend/config backend/bootstrap \
    -newer "$seed" -name '*.php' -print -quit)" ]; then
  scripts/build-backend.sh
fi

# The standalone edition finds resources/backend/artisan next to its executable.
mkdir -p "$build/resources"
ln -sfn ../../../backend "$build/resources/backend"
