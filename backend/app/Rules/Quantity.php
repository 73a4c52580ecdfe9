<?php

namespace App\Rules;

use Illuminate\Contracts\Validation\Rule;

/**
 * A quantity of goods: a finite number up to 10^9 with at most 3 decimals
 * (litres, metres, kilos), whole when the goods are counted. Stock keeps 3
 * decimals: 1.0004 would sell 1.0004 and move the stock by 1.
 * `sold()` for what changes hands (above 0), `counted()` for a stock level (0 allowed).
 */
class Quantity implements Rule
{
    public const MAX = 1_000_000_000;

    private string $failure = '';

    public function __construct(private bool $zeroAllowed, private bool $whole = false)
    {
    }

    public static function sold(bool $whole = false): self
    {
        return new self(false, $whole);
    }

    public static function counted(bool $whole = false): self
    {
        return new self(true, $whole);
    }

    public function passes($attribute, $value): bool
    {
        $this->failure = $this->check(Number::of($value)) ?? '';

        return $this->failure === '';
    }

    public function message(): string
    {
        return $this->failure;
    }

    /** The French reason a quantity is refused, or null when it is valid. */
    public function check(?float $number): ?string
    {
        return match (true) {
            $number === null => 'Le champ :attribute doit être une quantité (un nombre).',
            $number < 0 || ($number == 0 && !$this->zeroAllowed) => $this->zeroAllowed
                ? 'Le champ :attribute ne peut pas être négatif.' : 'Le champ :attribute doit être supérieur à 0.',
            $number > self::MAX => 'Le champ :attribute ne peut pas dépasser 1 000 000 000.',
            $this->whole && !Number::hasAtMostDecimals($number, 0) => 'Le champ :attribute doit être un nombre entier pour un article vendu à l\'unité.',
            !Number::hasAtMostDecimals($number, 3) => 'Le champ :attribute accepte au plus 3 décimales.',
            default => null,
        };
    }
}
