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
foreach ($variables as $name => $value) {
    $_SERVER[$name] = $_ENV[$name] = $value;
    putenv("$name=$value");
}

register_shutdown_function(static function () use ($scratch): void {
    (new Illuminate\Filesystem\Filesystem())->deleteDirectory($scratch);
});
