# Sourced by the backend scripts: the environment the desktop host gives the
# backend for a data area (database, storage and framework caches inside it).
korvel_backend_env() {
  local data="$1"
  export DB_CONNECTION=sqlite
  export DB_DATABASE="$data/database.sqlite"
  export LARAVEL_STORAGE_PATH="$data/storage"
  export APP_PACKAGES_CACHE="$data/cache/packages.php"
  export APP_SERVICES_CACHE="$data/cache/services.php"
  export APP_CONFIG_CACHE="$data/cache/config.php"
  export APP_ROUTES_CACHE="$data/cache/routes.php"
  export APP_EVENTS_CACHE="$data/cache/events.php"
  export APP_ENV=production
  export APP_DEBUG=false
  export CACHE_DRIVER=file
  export SESSION_DRIVER=file
  mkdir -p "$data/storage" "$data/cache"
}
