<?php

namespace App\Services\Auth;

use Illuminate\Cache\RateLimiter;
use Symfony\Component\HttpKernel\Exception\TooManyRequestsHttpException;

/**
 * Slows down password guessing: after too many failed sign-ins for one e-mail, or
 * from one address, further attempts are refused (429) until the window ends.
 * A successful sign-in starts both counts again.
 */
class LoginThrottle
{
    public function __construct(private RateLimiter $limiter)
    {
    }

    /** @throws TooManyRequestsHttpException saying when to try again */
    public function ensureAllowed(string $email, ?string $address): void
    {
        $waits = [];
        foreach ($this->limits($email, $address) as $key => $maxFailures) {
            if ($this->limiter->tooManyAttempts($key, $maxFailures)) {
                $waits[] = max(1, $this->limiter->availableIn($key));
            }
        }
        if ($waits !== []) {
            $wait = max($waits);
            throw new TooManyRequestsHttpException($wait, 'Trop de tentatives de connexion échouées. Réessayez dans '.self::delay($wait).'.');
        }
    }

    public function failed(string $email, ?string $address): void
    {
        foreach (array_keys($this->limits($email, $address)) as $key) {
            $this->limiter->hit($key, 60 * config('korvel.login_throttle.minutes'));
        }
    }

    public function succeeded(string $email, ?string $address): void
    {
        foreach (array_keys($this->limits($email, $address)) as $key) {
            $this->limiter->clear($key);
        }
    }

    /** @return array<string, int> counter key => failures allowed in the window */
    private function limits(string $email, ?string $address): array
    {
        return [
            'connexion:email:'.sha1(strtolower(trim($email))) => config('korvel.login_throttle.per_email'),
            'connexion:adresse:'.$address => config('korvel.login_throttle.per_address'),
        ];
    }

    private static function delay(int $seconds): string
    {
        if ($seconds < 60) {
            return $seconds.' seconde'.($seconds > 1 ? 's' : '');
        }
        $minutes = (int) ceil($seconds / 60);

        return $minutes.' minute'.($minutes > 1 ? 's' : '');
    }
}
