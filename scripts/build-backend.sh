#!/usr/bin/env bash
# Writes the seed database backend/database/database.sqlite: current schema and
# first-run data (natures, owner account from KORVEL_OWNER_*, first boutique), no demo.
set -euo pipefail
cd "$(dirname "$0")/../backend"
source scripts/data-area-env.sh

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
korvel_backend_env "$work"
php artisan korvel:init-standalone >"$work/init.log" 2>&1 || { cat "$work/init.log" >&2; exit 1; }
mv -f "$work/database.sqlite" database/database.sqlite
echo "Base de départ écrite : backend/database/database.sqlite"
