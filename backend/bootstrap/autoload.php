<?php

// The framework comes from Debian's packages (no Composer, no vendor/):
// its autoloaders resolve their own dependencies through the include path.
const KORVEL_PHP_LIBRARY = '/usr/share/php';

if (!in_array(KORVEL_PHP_LIBRARY, explode(PATH_SEPARATOR, get_include_path()), true)) {
    set_include_path(get_include_path().PATH_SEPARATOR.KORVEL_PHP_LIBRARY);
}

require_once KORVEL_PHP_LIBRARY.'/Illuminate/autoload.php';
require_once KORVEL_PHP_LIBRARY.'/dompdf/autoload.php';

spl_autoload_register(static function (string $class): void {
    static $roots = [
        'App\\' => __DIR__.'/../app/',
        'Database\\Seeders\\' => __DIR__.'/../database/seeders/',
        'Tests\\' => __DIR__.'/../tests/',
    ];

    foreach ($roots as $prefix => $dir) {
        if (strncmp($class, $prefix, strlen($prefix)) === 0) {
            $file = $dir.str_replace('\\', '/', substr($class, strlen($prefix))).'.php';
            if (is_file($file)) {
                require $file;
            }

            return;
        }
    }
});
