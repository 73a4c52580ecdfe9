<?php

namespace App\Services\Expenses;

use App\Models\Boutique;
use App\Models\Depense;

/** A year of a boutique's expenses: the total, month by month and by type. */
class ExpenseDashboard
{
    public function of(Boutique $boutique, int $year): array
    {
        $rows = Depense::query()->ofBoutique($boutique)
            ->whereBetween('date', [sprintf('%04d-01-01', $year), sprintf('%04d-12-31 23:59:59', $year)])
            ->toBase()->get(['date', 'type', 'montant']);

        $months = [];
        $types = [];
        foreach ($rows as $row) {
            $month = (int) substr((string) $row->date, 5, 2);
            $months[$month] = ($months[$month] ?? 0) + (float) $row->montant;
            $types[$row->type] = ($types[$row->type] ?? 0) + (float) $row->montant;
        }
        ksort($months);
        arsort($types);

        return [
            'year' => $year,
            'total_year' => round((float) $rows->sum('montant'), 2),
            'monthly_evolution' => array_map(fn ($m) => ['month' => $m, 'total' => round($months[$m], 2)], array_keys($months)),
            'breakdown_by_type' => array_map(fn ($t) => ['type' => $t, 'total' => round($types[$t], 2)], array_map('strval', array_keys($types))),
        ];
    }
}
