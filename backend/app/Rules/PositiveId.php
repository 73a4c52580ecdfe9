<?php

namespace App\Rules;

use Illuminate\Contracts\Validation\Rule;

/**
 * A record id: a positive whole number that fits in 64 bits, sent as a number
 * or as digits. "28.5", a list, an object or 2^64 are not ids.
 */
class PositiveId implements Rule
{
    public function passes($attribute, $value): bool
    {
        return self::parse($value) !== null;
    }

    public function message(): string
    {
        return 'Le champ :attribute doit être un identifiant valide (nombre entier positif).';
    }

    /** The id, or null when the value is not one. */
    public static function parse(mixed $value): ?int
    {
        if (is_int($value)) {
            return $value > 0 ? $value : null;
        }
        if (!is_string($value) || !preg_match('/^[0-9]{1,19}$/', $value)) {
            return null;
        }
        $id = filter_var(ltrim($value, '0'), FILTER_VALIDATE_INT);

        return is_int($id) && $id > 0 ? $id : null;
    }
}
