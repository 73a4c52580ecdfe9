<?php

namespace App\Services\Customers;

/**
 * Loyalty tier and points of a customer, from what he bought in the boutique.
 * Tiers follow the cumulated purchases (sales not cancelled, proformas left
 * out); points reward what was actually paid: one point per full 1 000 FCFA.
 */
final class Loyalty
{
    /** Lowest cumulated purchases (FCFA) of each tier, highest first. */
    public const TIERS = [
        'VIP Platine' => 1_000_000,
        'VIP Or' => 500_000,
        'Argent' => 150_000,
        'Bronze' => 50_000,
    ];
    public const STANDARD = 'Standard';
    public const COLOURS = [
        'VIP Platine' => '#8b5cf6',
        'VIP Or' => '#f59e0b',
        'Argent' => '#3b82f6',
        'Bronze' => '#d97706',
    ];
    public const STANDARD_COLOUR = '#64748b';
    public const FCFA_PER_POINT = 1000;

    public static function tier(float $totalAchats): string
    {
        foreach (self::TIERS as $tier => $threshold) {
            if ($totalAchats >= $threshold) {
                return $tier;
            }
        }

        return self::STANDARD;
    }

    public static function colour(string $tier): string
    {
        return self::COLOURS[$tier] ?? self::STANDARD_COLOUR;
    }

    public static function points(float $paid): int
    {
        return (int) floor(max(0, $paid) / self::FCFA_PER_POINT);
    }
}
