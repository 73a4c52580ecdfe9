<?php

return [
    // Origins allowed to call the API from a browser context: the desktop
    // host's asset origin and the origins the interface is served from in tests.
    'cors_origins' => array_values(array_filter(array_map('trim', explode(',', (string) env(
        'KORVEL_CORS_ORIGINS',
        'korvel://app,http://127.0.0.1:4300,http://localhost:4300'
    ))))),

    // Host names (with their port) the API answers to; any other Host header is refused,
    // so that a foreign domain resolving to this machine cannot drive the local backend.
    // The cloud edition and servers on other ports list their own names here.
    'allowed_hosts' => array_values(array_filter(array_map(fn ($host) => strtolower(trim($host)), explode(',', (string) env(
        'KORVEL_ALLOWED_HOSTS',
        '127.0.0.1:8001,localhost:8001'
    ))))),

    // Failed sign-ins allowed per e-mail and per client address within the window
    // (minutes); further attempts wait until the window ends.
    'login_throttle' => [
        'per_email' => (int) env('KORVEL_LOGIN_FAILURES_PER_EMAIL', 5),
        'per_address' => (int) env('KORVEL_LOGIN_FAILURES_PER_ADDRESS', 20),
        'minutes' => (int) env('KORVEL_LOGIN_THROTTLE_MINUTES', 15),
    ],

    // Owner account created by the first run when none exists. Change the
    // password at first sign-in; set these in the environment for a real shop.
    'owner' => [
        'name' => env('KORVEL_OWNER_NAME', 'Propriétaire'),
        'email' => env('KORVEL_OWNER_EMAIL', 'proprietaire@korvel.local'),
        'password' => env('KORVEL_OWNER_PASSWORD', 'korvel-admin'),
    ],

    // Password of the demo accounts (demo database only, see README).
    'demo_password' => env('KORVEL_DEMO_PASSWORD', 'demo1234'),

    // First boutique given to the owner so that the interface has something to open.
    'first_boutique' => env('KORVEL_FIRST_BOUTIQUE', 'Ma Boutique'),

    // Stock at or below this quantity counts as low ("faible").
    'low_stock_threshold' => (float) env('KORVEL_LOW_STOCK_THRESHOLD', 5),

    // Results per kind in the global search.
    'search_limit' => (int) env('KORVEL_SEARCH_LIMIT', 10),

    // Desktop-host marker sent in X-Platform.
    'desktop_platform' => 'desktop',
];
