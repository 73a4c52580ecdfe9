<?php

return [
    'default' => env('DB_CONNECTION', 'sqlite'),

    'connections' => [
        'sqlite' => [
            'driver' => 'sqlite',
            'url' => env('DATABASE_URL'),
            'database' => env('DB_DATABASE', database_path('database.sqlite')),
            'prefix' => '',
            'foreign_key_constraints' => env('DB_FOREIGN_KEYS', true),
            // Milliseconds a writer waits for another one's transaction to end.
            'busy_timeout' => env('DB_BUSY_TIMEOUT', 10000),
        ],

        'pgsql' => [
            'driver' => 'pgsql',
            'url' => env('DATABASE_URL'),
            'host' => env('DB_HOST', '127.0.0.1'),
            'port' => env('DB_PORT', '5432'),
            'database' => env('DB_DATABASE', 'korvel'),
            'username' => env('DB_USERNAME', 'korvel'),
            'password' => env('DB_PASSWORD', ''),
            'charset' => 'utf8',
            'prefix' => '',
            'prefix_indexes' => true,
            'schema' => env('DB_SCHEMA', 'public'),
            'sslmode' => env('DB_SSLMODE', 'prefer'),
            // A long-lived worker (PHP-FPM) keeps its connection from one request to
            // the next instead of signing in again each time; an open transaction is
            // rolled back when its request ends. Each query goes with its parameters
            // in one exchange, without a named statement prepared, run and freed
            // in three (the constant exists only where pdo_pgsql is loaded).
            'options' => [PDO::ATTR_PERSISTENT => (bool) env('DB_PERSISTENT', false)]
                + (defined('PDO::PGSQL_ATTR_DISABLE_PREPARES') ? [PDO::PGSQL_ATTR_DISABLE_PREPARES => true] : []),
        ],
    ],

    'migrations' => 'migrations',
];
