#!/usr/bin/env bash
# Cloud edition: the backend on PostgreSQL behind nginx and PHP-FPM, all three
# from Debian's packages and all their files in one private folder:
#   scripts/cloud-serve.sh [<folder>]      (default: $KORVEL_CLOUD_DIR, else build/cloud)
# Starts PostgreSQL (unless DB_HOST or DATABASE_URL name another server),
# brings the database to the current schema with the first-run data, then
# serves the API on http://127.0.0.1:$KORVEL_CLOUD_PORT/api/ in the foreground.
# Ctrl-C or SIGTERM stops the three servers. Settings: backend/README.md.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
backend="$(cd "$here/../backend" && pwd)"
source "$here/lib/postgres.sh"
source "$backend/scripts/data-area-env.sh"

folder="${1:-${KORVEL_CLOUD_DIR:-$here/../build/cloud}}"
mkdir -p "$folder"
folder="$(cd "$folder" && pwd)"
# The paths go into the servers' configuration files as they are.
for path in "$folder" "$backend"; do
  if ! [[ "$path" =~ ^[A-Za-z0-9._/+-]+$ ]]; then
    echo "Chemin refusé : « $path » (lettres, chiffres, . _ / + - seulement)." >&2
    exit 2
  fi
done
port="${KORVEL_CLOUD_PORT:-8080}"
workers="${KORVEL_CLOUD_PHP_WORKERS:-8}"
for number in "$port" "$workers"; do
  if ! [[ "$number" =~ ^[1-9][0-9]{0,4}$ ]] || [ "$number" -gt 65535 ]; then
    echo "Réglage refusé : « $number » n'est pas un nombre valide (KORVEL_CLOUD_PORT, KORVEL_CLOUD_PHP_WORKERS)." >&2
    exit 2
  fi
done
# Under root the web workers drop to this user; otherwise everything runs as us.
service_user="$(id -un)"
[ "$(id -u)" -eq 0 ] && service_user="${KORVEL_CLOUD_USER:-www-data}"

# The database: a server named by the settings, or our own cluster in the folder.
external_db=false
if [ -n "${DB_HOST:-}" ] || [ -n "${DATABASE_URL:-}" ]; then
  external_db=true
fi
db_database="${DB_DATABASE:-korvel}"
db_username="${DB_USERNAME:-korvel}"
db_port="${DB_PORT:-5432}"
db_host="${DB_HOST:-$(korvel_pg_socket_dir "$folder")}"
if [ -n "${DB_PASSWORD:-}" ]; then
  db_password="$DB_PASSWORD"
elif $external_db; then
  db_password=""
else
  db_password="$(korvel_secret_file "$folder/db-password")"
fi

nginx_pid=""
fpm_pid=""
pg_started=false
stop_all() {
  # Once: a second Ctrl-C must not cut the stop short and leave servers behind.
  trap '' INT TERM
  trap - EXIT
  # Graceful: requests under way finish (PHP-FPM waits at most process_control_timeout).
  [ -n "$nginx_pid" ] && kill -QUIT "$nginx_pid" 2>/dev/null
  [ -n "$fpm_pid" ] && kill -QUIT "$fpm_pid" 2>/dev/null
  wait 2>/dev/null
  $pg_started && korvel_pg_stop "$folder"
  echo "Édition cloud arrêtée."
}
trap 'stop_all; exit 0' INT TERM
trap 'stop_all' EXIT

mkdir -p "$folder/log" "$folder/run" "$folder/nginx" "$folder/conf"
chmod 711 "$folder"
if ! $external_db; then
  korvel_pg_start "$folder" "$db_port"
  pg_started=true
  DB_PASSWORD="$db_password" korvel_pg_ensure_database "$folder" "$db_port" "$db_database" "$db_username"
fi

# The backend's environment: the desktop host's one for a data area, on PostgreSQL.
korvel_backend_env "$folder"
export DB_CONNECTION=pgsql DB_HOST="$db_host" DB_PORT="$db_port" DB_DATABASE="$db_database"
export DB_USERNAME="$db_username" DB_PASSWORD="$db_password" DB_PERSISTENT="${DB_PERSISTENT:-true}"
export KORVEL_ALLOWED_HOSTS="${KORVEL_ALLOWED_HOSTS:-127.0.0.1:$port,localhost:$port}"
if [ "$(id -u)" -eq 0 ]; then
  chown -R "$service_user:" "$folder/storage" "$folder/cache" "$folder/log"
fi
# The cached configuration holds the database password.
chmod 700 "$folder/storage" "$folder/cache" "$folder/log"

# For the administrator's own artisan commands on this database: `source <folder>/env.sh`.
(
  umask 077
  for name in DB_CONNECTION DB_HOST DB_PORT DB_DATABASE DB_USERNAME DB_PASSWORD DB_PERSISTENT DATABASE_URL \
    LARAVEL_STORAGE_PATH APP_PACKAGES_CACHE APP_SERVICES_CACHE APP_CONFIG_CACHE APP_ROUTES_CACHE \
    APP_EVENTS_CACHE APP_ENV APP_DEBUG CACHE_DRIVER SESSION_DRIVER KORVEL_ALLOWED_HOSTS; do
    [ -n "${!name:-}" ] && printf 'export %s=%q\n' "$name" "${!name}"
  done >"$folder/env.sh"
)

korvel_run_as "$service_user" php "$backend/artisan" korvel:init-standalone \
  || { echo "La base PostgreSQL n'a pas pu être préparée." >&2; exit 1; }
# Every request of a long-running server skips reading the configuration,
# routes and listeners again: cached from this start's settings.
for cache in config:cache route:cache event:cache; do
  korvel_run_as "$service_user" php "$backend/artisan" "$cache" >/dev/null
done

fill() {
  sed -e "s|@FOLDER@|$folder|g" -e "s|@BACKEND@|$backend|g" -e "s|@PORT@|$port|g" \
    -e "s|@WORKERS@|$workers|g" -e "s|@USER_LINE@|$1|" -e "s|@USER_LINES@|$2|" "$3"
}
if [ "$(id -u)" -eq 0 ]; then
  fill "user $service_user;" \
    "user = $service_user\\ngroup = $service_user\\nlisten.owner = $service_user\\nlisten.group = $service_user" \
    "$here/cloud/php-fpm.conf" >"$folder/conf/php-fpm.conf"
  fill "user $service_user;" "" "$here/cloud/nginx.conf" >"$folder/conf/nginx.conf"
else
  fill "" "" "$here/cloud/php-fpm.conf" >"$folder/conf/php-fpm.conf"
  fill "" "" "$here/cloud/nginx.conf" >"$folder/conf/nginx.conf"
fi
sed -i 's/\\n/\n/g' "$folder/conf/php-fpm.conf"

fpm="$(ls /usr/sbin/php-fpm* 2>/dev/null | sort -V | tail -n 1)"
[ -x "$fpm" ] || { echo "PHP-FPM est introuvable (paquet Debian « php-fpm ») : lancez scripts/setup.sh." >&2; exit 1; }
# In sessions of their own: Ctrl-C reaches this script only, which stops them in order.
setsid "$fpm" --nodaemonize --fpm-config "$folder/conf/php-fpm.conf" &
fpm_pid=$!
setsid nginx -p "$folder/nginx" -c "$folder/conf/nginx.conf" -e "$folder/log/nginx-error.log" &
nginx_pid=$!

ready=false
for _ in $(seq 1 100); do
  kill -0 "$fpm_pid" 2>/dev/null && kill -0 "$nginx_pid" 2>/dev/null || break
  code="$(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port/api/login" || true)"
  if [ "$code" != "000" ] && [ "$code" != "502" ]; then
    ready=true
    break
  fi
  sleep 0.1
done
$ready && echo "Édition cloud prête : http://127.0.0.1:$port/api/ (dossier $folder, Ctrl-C pour arrêter)"

# Whichever server ends first ends the edition.
status=0
wait -n "$fpm_pid" "$nginx_pid" || status=$?
echo "Un des serveurs s'est arrêté (code $status) : arrêt de l'édition cloud." >&2
exit 1
