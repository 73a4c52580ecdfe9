<?php

$app = new App\Foundation\Application(dirname(__DIR__));

// The desktop host points storage at the user's data area; the framework
// itself does not read this variable.
if ($storage = $_SERVER['LARAVEL_STORAGE_PATH'] ?? $_ENV['LARAVEL_STORAGE_PATH'] ?? getenv('LARAVEL_STORAGE_PATH')) {
    $app->useStoragePath($storage);
}
$app->prepareWritableFolders();

$app->singleton(Illuminate\Contracts\Http\Kernel::class, App\Http\Kernel::class);
$app->singleton(Illuminate\Contracts\Console\Kernel::class, App\Console\Kernel::class);
$app->singleton(Illuminate\Contracts\Debug\ExceptionHandler::class, App\Exceptions\Handler::class);

return $app;
