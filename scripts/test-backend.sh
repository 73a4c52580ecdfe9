#!/usr/bin/env bash
# Backend suite: PHPUnit feature tests through the HTTP API, on in-memory
# SQLite, then again on a throw-away PostgreSQL cluster (the cloud edition's
# database), then the cloud edition started from nothing and stopped.
# KORVEL_TEST_DATABASES=sqlite (or pgsql) runs one of them only.
# Arguments go to phpunit (e.g. --filter Name).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib/postgres.sh"
cd "$here/../backend"

databases="${KORVEL_TEST_DATABASES:-sqlite pgsql}"
failed=()

if [[ " $databases " == *" sqlite "* ]]; then
  echo "--- Suite backend sur SQLite"
  nice -n 10 phpunit "$@" || failed+=(SQLite)
fi

if [[ " $databases " == *" pgsql "* ]]; then
  echo "--- Suite backend sur PostgreSQL"
  cluster="$(mktemp -d "${TMPDIR:-/tmp}/korvel-pg-test.XXXXXX")"
  trap 'korvel_pg_stop "$cluster"; rm -rf "$cluster"' EXIT
  # A throw-away cluster: durability buys nothing here.
  if korvel_pg_start "$cluster" 5432 -c fsync=off -c synchronous_commit=off -c full_page_writes=off; then
    export DB_PASSWORD
    DB_PASSWORD="$(korvel_secret_file "$cluster/db-password")"
    # CREATEDB: the backup test restores its dump into a database of its own.
    if korvel_pg_ensure_database "$cluster" 5432 korvel_test korvel_test \
      && korvel_pg_psql "$cluster" 5432 -c 'ALTER ROLE korvel_test CREATEDB'; then
      KORVEL_TEST_DB_CONNECTION=pgsql DB_HOST="$(korvel_pg_socket_dir "$cluster")" DB_PORT=5432 \
        DB_DATABASE=korvel_test DB_USERNAME=korvel_test \
        nice -n 10 phpunit "$@" || failed+=(PostgreSQL)
    else
      failed+=(PostgreSQL)
    fi
  else
    echo "Le serveur PostgreSQL de test n'a pas démarré." >&2
    failed+=(PostgreSQL)
  fi
fi

if [[ " $databases " == *" pgsql "* ]]; then
  echo "--- Édition cloud (PostgreSQL, PHP-FPM, nginx)"
  "$here/cloud/check-serve.sh" || failed+=("édition cloud")
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "Suite backend en échec sur : ${failed[*]}"
  exit 1
fi
