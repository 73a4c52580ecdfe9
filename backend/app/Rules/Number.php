<?php

namespace App\Rules;

/** Reads a number sent as JSON or form text; what is not a finite number reads as null. */
final class Number
{
    public static function of(mixed $value): ?float
    {
        if (is_int($value) || is_float($value)) {
            $number = (float) $value;
        } elseif (is_string($value) && is_numeric(trim($value))) {
            $number = (float) trim($value);
        } else {
            return null;
        }

        return is_finite($number) ? $number : null;
    }

    /** True when the number has at most $decimals decimals (float noise such as 0.1 + 0.2 forgiven). */
    public static function hasAtMostDecimals(float $number, int $decimals): bool
    {
        $scaled = $number * 10 ** $decimals;

        return abs($scaled - round($scaled)) < 1e-6 * max(1.0, abs($scaled) / 1e9);
    }
}
