<?php

namespace App\Services\Pdf;

use DateTimeInterface;

/** Numbers and dates in documents, written the French way (1 500 FCFA, 05/03/2026 14:07). */
final class FrenchFormat
{
    private const GROUP = "\u{202F}";

    public static function amount(float $value): string
    {
        $decimals = abs($value - round($value)) < 0.005 ? 0 : 2;

        return number_format($value, $decimals, ',', self::GROUP);
    }

    public static function fcfa(float $value): string
    {
        return self::amount($value).' FCFA';
    }

    public static function quantity(float $value): string
    {
        return rtrim(rtrim(number_format($value, 3, ',', self::GROUP), '0'), ',');
    }

    public static function dateTime(?DateTimeInterface $date): string
    {
        return $date?->format('d/m/Y H:i') ?? '';
    }
}
