#!/usr/bin/env bash
# Builds the web interface twice: the standalone edition (dist/front-boutique/browser, packed by the
# desktop host) and the cloud edition (dist/cloud/browser). Skips a build whose inputs did not change.
set -euo pipefail
cd "$(dirname "$0")/.."
# Several suites may ask for a build at the same time on a shared machine: one at a time.
mkdir -p dist
exec 8> dist/.build.lock
flock 8

inputs_hash() {
  { find front-boutique -type f -not -name '*.spec.ts' -print0 | sort -z | xargs -0 sha256sum
    sha256sum package-lock.json angular.json tsconfig.json tsconfig.app.json; } | sha256sum | cut -d' ' -f1
}

hash=$(inputs_hash)
build() { # configuration, output folder
  local stamp="$2/.inputs-hash"
  if [ -f "$2/browser/index.html" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$hash" ]; then
    echo "Interface ($1) à jour"
    return
  fi
  echo "Construction de l'interface ($1)"
  nice npx ng build --configuration "$1" --progress=false
  echo "$hash" > "$stamp"
}

build standalone dist/front-boutique
build cloud dist/cloud
