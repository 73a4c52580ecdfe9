# Sourced by the cloud edition and the backend suite: a private PostgreSQL
# cluster inside one folder (data, unix socket, log), reached only through
# its socket, so that several clusters never compete for a TCP port.
# PostgreSQL refuses to run as root: under root the cluster belongs to
# Debian's `postgres` user.

# Runs a command as <user> when we are root, as ourselves otherwise.
korvel_run_as() {
  local user="$1"
  shift
  if [ "$(id -u)" -eq 0 ]; then
    # From / : the caller's folder may be closed to that user.
    (cd / && setpriv --reuid="$user" --regid="$user" --init-groups -- "$@")
  else
    "$@"
  fi
}

korvel_pg_user() {
  if [ "$(id -u)" -eq 0 ]; then echo postgres; else id -un; fi
}

korvel_pg_bin() {
  local bin
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "PostgreSQL est introuvable (paquet Debian « postgresql ») : lancez scripts/setup.sh." >&2
    return 1
  fi
  echo "$bin/$1"
}

# Database and role names go into SQL: letters, digits and underscores only.
korvel_pg_check_name() {
  if ! [[ "$1" =~ ^[a-z_][a-z0-9_]{0,62}$ ]]; then
    echo "Nom PostgreSQL refusé : « $1 » (minuscules, chiffres et _ seulement)." >&2
    return 1
  fi
}

# The unix socket folder of the cluster in <folder>: the DB_HOST to give PHP.
korvel_pg_socket_dir() {
  echo "$1/run"
}

# korvel_pg_start <folder> [<port>] [-c name=value ...]: creates the cluster on
# first use, then starts it and waits until it accepts connections.
korvel_pg_start() {
  local folder="$1" port="${2:-5432}"
  shift $(($# < 2 ? $# : 2))
  local user pgdata socket extra=""
  user="$(korvel_pg_user)"
  pgdata="$folder/pgdata"
  socket="$(korvel_pg_socket_dir "$folder")"
  mkdir -p "$folder" "$socket"
  if [ "$(id -u)" -eq 0 ]; then
    chown "$user:" "$socket"
    # The folder may be new under a root-only umask: the cluster's user must reach it.
    chmod o+x "$folder"
  fi
  chmod 755 "$socket"

  if [ ! -f "$pgdata/PG_VERSION" ]; then
    mkdir -p "$pgdata"
    [ "$(id -u)" -eq 0 ] && chown "$user:" "$pgdata"
    chmod 700 "$pgdata"
    korvel_run_as "$user" "$(korvel_pg_bin initdb)" -D "$pgdata" -U "$user" -E UTF8 --locale=C.UTF-8 \
      --auth-local=peer --auth-host=reject >"$folder/initdb.log" 2>&1 \
      || { cat "$folder/initdb.log" >&2; return 1; }
    # Only the cluster's own user signs in without a password (peer); every
    # other role gives its password.
    korvel_run_as "$user" sh -c "printf '%s\n' 'local all $user peer' 'local all all scram-sha-256' >'$pgdata/pg_hba.conf'"
  fi

  local option
  for option in "$@"; do extra+=" $option"; done
  local logfile="$folder/postgresql.log"
  touch "$logfile"
  [ "$(id -u)" -eq 0 ] && chown "$user:" "$logfile"
  korvel_run_as "$user" "$(korvel_pg_bin pg_ctl)" -D "$pgdata" -l "$logfile" -w -t 60 \
    -o "-p $port -c listen_addresses='' -c unix_socket_directories='$socket'$extra" start >/dev/null \
    || { tail -n 20 "$logfile" >&2; return 1; }
}

korvel_pg_stop() {
  local pgdata="$1/pgdata"
  [ -f "$pgdata/postmaster.pid" ] || return 0
  korvel_run_as "$(korvel_pg_user)" "$(korvel_pg_bin pg_ctl)" -D "$pgdata" -m fast -w stop >/dev/null
}

# korvel_pg_psql <folder> <port> [psql args...]: the cluster's own superuser.
korvel_pg_psql() {
  local folder="$1" port="$2"
  shift 2
  korvel_run_as "$(korvel_pg_user)" "$(korvel_pg_bin psql)" -X -q -v ON_ERROR_STOP=1 \
    -h "$(korvel_pg_socket_dir "$folder")" -p "$port" -U "$(korvel_pg_user)" -d postgres "$@"
}

# korvel_pg_ensure_database <folder> <port> <database> <role>: creates the role
# and its database when missing and sets the role's password to $DB_PASSWORD
# (read from the environment, never put on a command line).
korvel_pg_ensure_database() {
  local folder="$1" port="$2" database="$3" role="$4"
  korvel_pg_check_name "$database" && korvel_pg_check_name "$role" || return 1
  DB_PASSWORD="$DB_PASSWORD" korvel_pg_psql "$folder" "$port" <<SQL
\getenv password DB_PASSWORD
SELECT 'CREATE ROLE $role LOGIN' WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '$role') \gexec
ALTER ROLE $role LOGIN PASSWORD :'password';
SELECT 'CREATE DATABASE $database OWNER $role' WHERE NOT EXISTS (SELECT 1 FROM pg_database WHERE datname = '$database') \gexec
SQL
}

# A password kept in <file> (created on first use, readable by its owner only).
korvel_secret_file() {
  local file="$1"
  if [ ! -s "$file" ]; then
    (umask 077 && openssl rand -hex 24 >"$file")
  fi
  cat "$file"
}
