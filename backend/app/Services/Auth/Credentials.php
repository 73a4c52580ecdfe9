<?php

namespace App\Services\Auth;

use App\Models\User;
use Illuminate\Support\Facades\Cache;
use Illuminate\Support\Facades\Hash;
use Illuminate\Support\Str;

/**
 * The account an e-mail and a password open. Every attempt verifies one password
 * hash, known e-mail or not, so that the time a refusal takes does not tell which
 * e-mails have an account.
 */
class Credentials
{
    private const DUMMY_HASH_KEY = 'connexion:empreinte-factice';

    public function user(string $email, string $password): ?User
    {
        $user = User::query()->whereRaw('lower(email) = ?', [strtolower(trim($email))])->first();
        $valid = Hash::check($password, $user?->password ?: $this->dummyHash());

        return $valid ? $user : null;
    }

    /** Made once with the configured cost and kept, so that checking it costs what a real one costs. */
    private function dummyHash(): string
    {
        return Cache::rememberForever(self::DUMMY_HASH_KEY, fn () => Hash::make(Str::random(40)));
    }
}
