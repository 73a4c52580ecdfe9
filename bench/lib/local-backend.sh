# Sourced by the benchmarks: the local backend (scripts/backend-serve.sh) on its fixed port
# 127.0.0.1:8001, which the end-to-end suites use too, and any server led by $bench_server.

bench_server=""

# Takes turns for port 8001 with the end-to-end suites, then checks nobody else holds it.
bench_take_port() {
  exec 9>"${TMPDIR:-/tmp}/korvel-e2e.lock"
  if ! flock -n 9; then
    echo "Des tests de bout en bout utilisent le port 8001 : attente de leur fin"
    flock 9
  fi
  if curl -s -o /dev/null --max-time 1 "http://127.0.0.1:8001/api/login"; then
    echo "Le port 8001 est déjà occupé : arrêtez le serveur qui l'utilise avant la mesure." >&2
    exit 1
  fi
}

bench_release_port() {
  flock -u 9
}

# bench_wait <api url> <log>: waits until the server answers; its log when it ended instead.
bench_wait() {
  local url="$1" log="$2"
  for _ in $(seq 1 600); do
    curl -s -o /dev/null --max-time 1 "$url/login" && return 0
    if ! kill -0 "$bench_server" 2>/dev/null; then
      echo "Le serveur du banc d'essai s'est arrêté :" >&2
      cat "$log" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "Le serveur ne répond pas : $url" >&2
  return 1
}

# Both kinds of server lead their own process group (setsid): php -S workers and the cloud
# edition's children stop with it.
bench_stop() {
  if [ -n "$bench_server" ]; then
    kill -TERM -- "-$bench_server" 2>/dev/null || true
    wait "$bench_server" 2>/dev/null || true
    bench_server=""
  fi
}

# bench_serve_local <data area> <php.ini lines>: the local backend on a fresh demo data area,
# with the desktop host's limits given as php.ini lines.
bench_serve_local() {
  local data="$1"
  mkdir -p "$data/ini"
  printf '%b' "$2" >"$data/ini/korvel-bench.ini"
  PHP_INI_SCAN_DIR=":$data/ini" setsid "$root/scripts/backend-serve.sh" "$data" >"$data/server.log" 2>&1 &
  bench_server=$!
  bench_wait "http://127.0.0.1:8001/api" "$data/server.log"
}
