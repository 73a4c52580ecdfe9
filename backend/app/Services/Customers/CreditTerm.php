<?php

namespace App\Services\Customers;

use Carbon\CarbonInterface;
use Illuminate\Support\Carbon;

/**
 * When an unpaid credit sale is due and how old its debt is. Sales carry no due
 * date unless one was typed: without it a credit sale is due 30 days after the
 * sale. Ageing counts from the sale date: under 30 days, 30 to 60, over 60.
 */
final class CreditTerm
{
    public const DAYS = 30;

    public static function dueDate(CarbonInterface $dateVente, ?CarbonInterface $dateEcheance): Carbon
    {
        return Carbon::instance($dateEcheance ?? $dateVente->copy()->addDays(self::DAYS))->startOfDay();
    }

    /** Whole days past the due date (0 when not yet due). */
    public static function daysOverdue(CarbonInterface $dateVente, ?CarbonInterface $dateEcheance, ?CarbonInterface $today = null): int
    {
        $today = Carbon::instance($today ?? Carbon::now())->startOfDay();
        $due = self::dueDate($dateVente, $dateEcheance);

        return $today->greaterThan($due) ? (int) $due->diffInDays($today) : 0;
    }

    /** Whole days since the sale (0 for a sale dated later than today). */
    public static function ageInDays(CarbonInterface $dateVente, ?CarbonInterface $today = null): int
    {
        $today = Carbon::instance($today ?? Carbon::now())->startOfDay();

        return max(0, (int) Carbon::instance($dateVente)->startOfDay()->diffInDays($today, false));
    }

    /** The ageing bucket of a debt: `current`, `days30_60` or `over60`. */
    public static function bucket(CarbonInterface $dateVente, ?CarbonInterface $today = null): string
    {
        $age = self::ageInDays($dateVente, $today);

        return $age < 30 ? 'current' : ($age <= 60 ? 'days30_60' : 'over60');
    }
}
