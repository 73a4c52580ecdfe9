<?php

// Storage and framework caches go to a throw-away folder: tests never write
// inside the backend folder.
require __DIR__.'/../bootstrap/autoload.php';

$scratch = sys_get_temp_dir().'/korvel-backend-tests-'.getmypid();
$variables = [
    'LARAVEL_STORAGE_PATH' => $scratch.'/storage',
    'APP_PACKAGES_CACHE' => $scratch.'/cache/packages.php',
    'APP_SERVICES_CACHE' => $scratch.'/cache/services.php',
    'APP_CONFIG_CACHE' => $scratch.'/cache/config.php',
    'APP_ROUTES_CACHE' => $scratch.'/cache/routes.php',
    'APP_EVENTS_CACHE' => $scratch.'/cache/events.php',
];

// In-memory SQLite whatever the shell holds, unless the suite is pointed at a
// PostgreSQL test database (DB_HOST, DB_PORT, DB_DATABASE, DB_USERNAME,
// DB_PASSWORD). Every run drops all its tables first, so only a database
// named *_test is accepted.
if (getenv('KORVEL_TEST_DB_CONNECTION') === 'pgsql') {
    $database = (string) getenv('DB_DATABASE');
    if (!str_ends_with($database, '_test')) {
        fwrite(STDERR, "Base de test PostgreSQL refusée : « $database » (le nom doit finir par _test, la suite l'efface).\n");
        exit(2);
    }
    $variables += ['DB_CONNECTION' => 'pgsql', 'DB_DATABASE' => $database];
} else {
    $variables += ['DB_CONNECTION' => 'sqlite', 'DB_DATABASE' => ':memory:', 'DATABASE_URL' => ''];
}

foreach ($variables as $name => $value) {
    $_SERVER[$name] = $_ENV[$name] = $value;
    putenv("$name=$value");
}

register_shutdown_function(static function () use ($scratch): void {
    (new Illuminate\Filesystem\Filesystem())->deleteDirectory($scratch);
});
