<?php

namespace App\Services\Cash;

/** The notes and coins counted in the drawer: the 500 note and the 500 coin are counted apart. */
final class Denominations
{
    /** key => value in FCFA, in display order */
    public const VALUES = [
        '10000' => 10000, '5000' => 5000, '2000' => 2000, '1000' => 1000, '500' => 500,
        'coin_500' => 500, 'coin_250' => 250, 'coin_200' => 200, 'coin_100' => 100, 'coin_50' => 50, 'coin_25' => 25,
    ];

    public const LABELS = [
        '10000' => '10 000 FCFA', '5000' => '5 000 FCFA', '2000' => '2 000 FCFA', '1000' => '1 000 FCFA', '500' => '500 FCFA (Billet)',
        'coin_500' => '500 FCFA (Pièce)', 'coin_250' => '250 FCFA (Pièce)', 'coin_200' => '200 FCFA (Pièce)', 'coin_100' => '100 FCFA (Pièce)',
        'coin_50' => '50 FCFA (Pièce)', 'coin_25' => '25 FCFA (Pièce)',
    ];

    /** All eleven counts, as whole numbers; a key not sent counts 0. */
    public static function counts(array $billetage): array
    {
        $counts = [];
        foreach (array_keys(self::VALUES) as $key) {
            $counts[(string) $key] = (int) ($billetage[$key] ?? 0);
        }

        return $counts;
    }

    public static function total(array $counts): float
    {
        $total = 0;
        foreach (self::VALUES as $key => $value) {
            $total += ($counts[$key] ?? 0) * $value;
        }

        return (float) $total;
    }
}
