<?php

namespace App\Rules;

use Illuminate\Contracts\Validation\Rule;

/**
 * A sum of money in FCFA: a finite number from 0 to 10^12. "1e400", 1e308 or
 * 1e20 would be stored as INF (read back as 0) or overflow the column.
 */
class Amount implements Rule
{
    public const MAX = 1_000_000_000_000;

    public function passes($attribute, $value): bool
    {
        $number = Number::of($value);

        return $number !== null && $number >= 0 && $number <= self::MAX;
    }

    public function message(): string
    {
        return 'Le champ :attribute doit être un montant compris entre 0 et 1 000 000 000 000 FCFA.';
    }
}
