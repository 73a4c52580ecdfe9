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

source "$root/bench/lib/local-backend.sh"
bench_take_port
data="$(mktemp -d)"
trap 'bench_stop; rm -rf "$data"' EXIT
# The desktop host's php.ini limits (a 1,000-sale queue is several megabytes).
bench_serve_local "$data" 'memory_limit = 512M\nmax_execution_time = 0\npost_max_size = 50M\n'

php "$here/sync_offline.php" "$base" "$count"
