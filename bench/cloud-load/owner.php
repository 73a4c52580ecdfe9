<?php

// Creates a shop owner (role admin) in the database of the current environment:
//   php owner.php <name> <email>      (password in KORVEL_BENCH_PASSWORD)
// No endpoint creates an owner: a network starts with one.

require __DIR__.'/../../backend/bootstrap/autoload.php';
$app = require __DIR__.'/../../backend/bootstrap/app.php';
$app->make(Illuminate\Contracts\Console\Kernel::class)->bootstrap();

[, $name, $email] = $argv + [null, null, null];
$password = (string) getenv('KORVEL_BENCH_PASSWORD');
if ($name === null || $email === null || $password === '') {
    fwrite(STDERR, "Usage : KORVEL_BENCH_PASSWORD=… php owner.php <nom> <email>\n");
    exit(2);
}
App\Models\User::query()->firstOrCreate(['email' => $email], [
    'name' => $name,
    'password' => Illuminate\Support\Facades\Hash::make($password),
    'role' => 'admin',
]);
