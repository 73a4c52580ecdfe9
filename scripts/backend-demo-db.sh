#!/usr/bin/env bash
# Creates (or resets) a SQLite database at <path> with the current schema,
# the first-run data and the demo network (accounts in backend/README.md).
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "Usage : $0 <chemin de la base sqlite>" >&2
  exit 2
fi
target="$1"
mkdir -p "$(dirname "$target")"
target="$(cd "$(dirname "$target")" && pwd)/$(basename "$target")"
cd "$(dirname "$0")/../backend"
source scripts/data-area-env.sh

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
korvel_backend_env "$work"
{
  php artisan korvel:init-standalone
  php artisan db:seed --class='Database\Seeders\DemoSeeder' --force
} >"$work/seed.log" 2>&1 || { cat "$work/seed.log" >&2; exit 1; }
mv -f "$work/database.sqlite" "$target"
echo "Base de démonstration écrite : $target"
