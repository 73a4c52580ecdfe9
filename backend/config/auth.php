<?php

return [
    'defaults' => [
        'guard' => 'api',
        'passwords' => 'users',
    ],

    // Bearer tokens are looked up by their SHA-256 in api_tokens
    // (see App\Providers\AuthServiceProvider).
    'guards' => [
        'api' => [
            'driver' => 'korvel-token',
            'provider' => 'users',
        ],
    ],

    'providers' => [
        'users' => [
            'driver' => 'eloquent',
            'model' => App\Models\User::class,
        ],
    ],

    'passwords' => [],
];
