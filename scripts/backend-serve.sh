#!/usr/bin/env bash
# Serves the backend in the foreground on 127.0.0.1:8001 as the desktop host
# does, on the data area <data-dir> (demo database created when missing).
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "Usage : $0 <dossier de données>" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$1"
data="$(cd "$1" && pwd)"
cd "$here/../backend"
source scripts/data-area-env.sh
korvel_backend_env "$data"

if [ ! -f "$data/database.sqlite" ]; then
  "$here/backend-demo-db.sh" "$data/database.sqlite"
fi
php artisan korvel:init-standalone
# The opcode cache as the host's php.ini sets it, so what is measured here is what ships.
exec php -d opcache.enable_cli=1 -d opcache.validate_timestamps=0 -d opcache.memory_consumption=128 \
  -d opcache.interned_strings_buffer=16 -d opcache.max_accelerated_files=20000 \
  -S 127.0.0.1:8001 -t public server.php
