<?php

namespace App\Foundation;

use Illuminate\Foundation\Application as BaseApplication;
use Illuminate\Support\Env;

/**
 * Keeps every file the framework writes out of the installation folder:
 * cache manifests default to the storage tree instead of bootstrap/cache.
 */
class Application extends BaseApplication
{
    private const CACHE_VARIABLES = [
        'APP_PACKAGES_CACHE' => 'packages.php',
        'APP_SERVICES_CACHE' => 'services.php',
        'APP_CONFIG_CACHE' => 'config.php',
        'APP_ROUTES_CACHE' => 'routes-v7.php',
        'APP_EVENTS_CACHE' => 'events.php',
    ];

    protected function normalizeCachePath($key, $default)
    {
        if (is_null(Env::get($key))) {
            return $this->storagePath().DIRECTORY_SEPARATOR.'framework'.DIRECTORY_SEPARATOR.'bootstrap'
                .DIRECTORY_SEPARATOR.(self::CACHE_VARIABLES[$key] ?? basename($default));
        }

        return parent::normalizeCachePath($key, $default);
    }

    /**
     * The framework refuses to write into folders that do not exist yet
     * (a fresh data area holds none of them).
     */
    public function prepareWritableFolders(): void
    {
        $folders = [
            $this->storagePath().'/app',
            $this->storagePath().'/framework/cache/data',
            $this->storagePath().'/framework/sessions',
            $this->storagePath().'/framework/views',
            $this->storagePath().'/logs',
        ];
        foreach (array_keys(self::CACHE_VARIABLES) as $key) {
            $folders[] = dirname($this->normalizeCachePath($key, 'cache/x.php'));
        }

        foreach (array_unique($folders) as $folder) {
            if (!is_dir($folder)) {
                @mkdir($folder, 0775, true);
            }
        }
    }
}
