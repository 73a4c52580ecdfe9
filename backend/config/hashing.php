<?php

return [
    'driver' => 'bcrypt',
    'bcrypt' => [
        'rounds' => (int) env('BCRYPT_ROUNDS', 10),
    ],
];
