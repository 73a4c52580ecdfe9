#!/usr/bin/env bash
# Unit tests of the web interface (Vitest on jsdom).
set -euo pipefail
cd "$(dirname "$0")/.."
nice npx ng test --watch=false --progress=false "$@"
