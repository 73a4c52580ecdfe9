<?php

namespace App\Rules;

use Illuminate\Contracts\Validation\Rule;

/**
 * A sum of money in FCFA: a finite number from 0 to 10^12 (above 0 for
 * `Amount::positive()`, a payment). "1e400", 1e308 or 1e20 would be stored
 * as INF (read back as 0) or overflow the column.
 */
class Amount implements Rule
{
    public const MAX = 1_000_000_000_000;

    public function __construct(private bool $zeroAllowed = true)
    {
    }

    public static function positive(): self
    {
        return new self(false);
    }

    public function passes($attribute, $value): bool
    {
        $number = Number::of($value);

        return $number !== null && ($this->zeroAllowed ? $number >= 0 : $number > 0) && $number <= self::MAX;
    }

    public function message(): string
    {
        return $this->zeroAllowed
            ? 'Le champ :attribute doit être un montant compris entre 0 et 1 000 000 000 000 FCFA.'
            : 'Le champ :attribute doit être un montant supérieur à 0 et d\'au plus 1 000 000 000 000 FCFA.';
    }
}
