#!/usr/bin/env bash
# Time to synchronise 1,000 sales queued offline: one POST /ventes/sync-offline
# carrying the whole queue, as the interface sends it, against the local
# backend on a fresh demo data area. Compared with the same sales posted one
# by one to /ventes (what the counter does online), and with a replay of the
# batch (every sale already recorded). Builds nothing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
count="${SALES:-1000}"
base="http://127.0.0.1:8001/api"

# The backend port is fixed: take turns with the end-to-end tests, which use it too.
exec 9>"${TMPDIR:-/tmp}/korvel-e2e.lock"
if ! flock -n 9; then
  echo "Des tests de bout en bout utilisent le port 8001 : attente de leur fin"
  flock 9
fi
if curl -s -o /dev/null --max-time 1 "$base/login"; then
  echo "Le port 8001 est déjà occupé : arrêtez le serveur qui l'utilise avant la mesure." >&2
  exit 1
fi

data="$(mktemp -d)"
server=""
stop() {
  # php -S may fork workers: stop the whole process group it leads.
  if [ -n "$server" ]; then
    kill -- "-$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$data"
}
trap stop EXIT

# The desktop host's php.ini limits (a 1,000-sale queue is several megabytes).
mkdir -p "$data/ini"
printf 'memory_limit = 512M\nmax_execution_time = 0\npost_max_size = 50M\n' >"$data/ini/korvel-bench.ini"
export PHP_INI_SCAN_DIR=":$data/ini"

if [ -x "$root/scripts/backend-serve.sh" ]; then
  setsid "$root/scripts/backend-serve.sh" "$data" >"$data/server.log" 2>&1 &
else
  echo "scripts/backend-serve.sh est introuvable." >&2
  exit 1
fi
server=$!

for _ in $(seq 1 300); do
  curl -s -o /dev/null --max-time 1 "$base/login" && break
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$data/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! kill -0 "$server" 2>/dev/null; then
  echo "Le serveur du banc d'essai s'est arrêté (port 8001 pris par un autre ?) :" >&2
  cat "$data/server.log" >&2
  exit 1
fi

php "$here/sync_offline.php" "$base" "$count"
