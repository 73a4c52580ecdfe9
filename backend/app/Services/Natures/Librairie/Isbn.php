<?php

namespace App\Services\Natures\Librairie;

/** ISBN-10 and ISBN-13 check digits; hyphens and spaces between digits are allowed. */
final class Isbn
{
    public static function isValid(mixed $value): bool
    {
        if (!is_string($value)) {
            return false;
        }
        $code = strtoupper(str_replace(['-', ' '], '', trim($value)));
        if (preg_match('/^\d{13}$/', $code)) {
            $sum = 0;
            foreach (str_split($code) as $i => $digit) {
                $sum += (int) $digit * ($i % 2 === 0 ? 1 : 3);
            }

            return $sum % 10 === 0;
        }
        if (preg_match('/^\d{9}[\dX]$/', $code)) {
            $sum = 0;
            foreach (str_split($code) as $i => $char) {
                $sum += ($char === 'X' ? 10 : (int) $char) * (10 - $i);
            }

            return $sum % 11 === 0;
        }

        return false;
    }
}
