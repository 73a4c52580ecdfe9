#!/usr/bin/env bash
# 40 cashiers of 10 boutiques (2 owners) sell and read the catalogue at the
# same time, at a rush's pace for $RUSH_SECONDS seconds (default 25), then
# without pause for $SATURATION_SECONDS (default 10): first on the cloud
# edition (scripts/cloud-serve.sh on a temporary folder and a free port), then
# on the standalone edition (scripts/backend-serve.sh, SQLite, port 8001).
# Prints throughput, p50/p95 latencies and errors of each, compares them, and
# checks after each run that stocks equal their movements and that no sale
# was lost or doubled. Builds nothing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
source "$root/backend/scripts/data-area-env.sh"
rush_seconds="${RUSH_SECONDS:-25}"
saturation_seconds="${SATURATION_SECONDS:-10}"

work="$(mktemp -d "${TMPDIR:-/tmp}/korvel-cloud-load.XXXXXX")"
chmod 755 "$work"
source "$root/bench/lib/local-backend.sh"
trap 'bench_stop; rm -rf "$work"' EXIT

export KORVEL_BENCH_PASSWORD KORVEL_OWNER_PASSWORD
KORVEL_BENCH_PASSWORD="$(openssl rand -hex 12)"
KORVEL_OWNER_PASSWORD="$KORVEL_BENCH_PASSWORD"
export KORVEL_OWNER_EMAIL=proprietaire.a@charge.test
export KORVEL_BENCH_OWNERS="$KORVEL_OWNER_EMAIL,proprietaire.b@charge.test"

# load <edition> <api url>: the load, then the reconciliation, in the environment of that edition.
load() {
  echo "== $1"
  node "$here/load.mjs" "$2" "$rush_seconds" "$saturation_seconds" "$work/$1.json"
  echo "  contrôles :"
  php "$here/check.php" "$work/$1.json" || failed=true
}
failed=false

# Cloud edition on a free port.
port="$(node -e "const s=require('net').createServer().listen(0,'127.0.0.1',()=>{console.log(s.address().port);s.close()})")"
KORVEL_CLOUD_PORT="$port" setsid "$root/scripts/cloud-serve.sh" "$work/cloud" >"$work/cloud.log" 2>&1 &
bench_server=$!
bench_wait "http://127.0.0.1:$port/api" "$work/cloud.log"
(
  source "$work/cloud/env.sh"
  php "$here/owner.php" "Propriétaire B" proprietaire.b@charge.test
  KORVEL_BENCH_PIDS="$(cat "$work/cloud/run/php-fpm.pid"),$(cat "$work/cloud/run/nginx.pid"),$(head -n 1 "$work/cloud/pgdata/postmaster.pid")"
  export KORVEL_BENCH_PIDS
  load cloud "http://127.0.0.1:$port/api/"
  $failed && exit 1 || exit 0
) || failed=true
bench_stop

# Standalone edition: its port is fixed, take turns with the end-to-end tests.
bench_take_port
(
  korvel_backend_env "$work/autonome"
  cd "$root/backend"
  php artisan korvel:init-standalone >"$work/autonome-init.log" 2>&1 || { cat "$work/autonome-init.log" >&2; exit 1; }
  php "$here/owner.php" "Propriétaire B" proprietaire.b@charge.test
)
setsid "$root/scripts/backend-serve.sh" "$work/autonome" >"$work/autonome.log" 2>&1 &
bench_server=$!
bench_wait "http://127.0.0.1:8001/api" "$work/autonome.log"
(
  korvel_backend_env "$work/autonome"
  # backend-serve.sh ends in exec: the server is the process started.
  export KORVEL_BENCH_PIDS="$bench_server"
  load autonome "http://127.0.0.1:8001/api/"
  $failed && exit 1 || exit 0
) || failed=true
bench_stop
bench_release_port

node "$here/compare.mjs" "$work/cloud.json" "$work/autonome.json"
if $failed; then
  echo "Des contrôles ont échoué." >&2
  exit 1
fi
