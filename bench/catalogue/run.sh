#!/usr/bin/env bash
# GET /produits on a boutique of 10,000 products (what the point of sale and
# its offline copy load at start): median duration of several loads and bytes
# on the wire with the compression a browser asks for, against the local
# backend on a fresh demo data area. Builds nothing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
count="${PRODUITS:-10000}"
base="http://127.0.0.1:8001/api"

source "$root/bench/lib/local-backend.sh"
bench_take_port
data="$(mktemp -d)"
trap 'bench_stop; rm -rf "$data"' EXIT
# The desktop host's php.ini limits.
bench_serve_local "$data" 'memory_limit = 512M\nmax_execution_time = 0\n'

php "$here/catalogue.php" "$base" "$data/database.sqlite" "$count"
