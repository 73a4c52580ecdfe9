<?php

namespace App\Services\Dashboard;

use App\Models\Boutique;
use Illuminate\Support\Carbon;

/**
 * The figures of a day, a month or a year with their chart series: one point
 * per hour, day or month. Periods with no sale still give their labels at 0.
 */
class SalesChart
{
    private const MONTHS = ['Jan', 'Fév', 'Mar', 'Avr', 'Mai', 'Juin', 'Juil', 'Août', 'Sep', 'Oct', 'Nov', 'Déc'];
    private const FIRST_HOUR = 8;
    private const LAST_HOUR = 20;

    public function __construct(private PeriodSales $sales)
    {
    }

    public function day(Boutique $boutique, int $year, int $month, int $day): array
    {
        $from = Carbon::create($year, $month, $day)->startOfDay();
        $rows = $this->rows($boutique, $from, $from->copy()->addDay());
        $hours = array_map(fn ($row) => (int) $row['date']->format('G'), $rows);
        $range = range(min([self::FIRST_HOUR, ...$hours]), max([self::LAST_HOUR, ...$hours]));

        return $this->figures($rows, array_map(fn ($h) => sprintf('%02d:00', $h), $range), fn ($date) => (int) $date->format('G') - $range[0]);
    }

    public function month(Boutique $boutique, int $year, int $month): array
    {
        $from = Carbon::create($year, $month, 1)->startOfDay();
        $labels = array_map(fn ($d) => 'J'.$d, range(1, $from->daysInMonth));

        return $this->figures($this->rows($boutique, $from, $from->copy()->addMonth()), $labels, fn ($date) => (int) $date->format('j') - 1);
    }

    public function year(Boutique $boutique, int $year): array
    {
        $from = Carbon::create($year, 1, 1)->startOfDay();

        return $this->figures($this->rows($boutique, $from, $from->copy()->addYear()), self::MONTHS, fn ($date) => (int) $date->format('n') - 1);
    }

    /** @return list<array{date: Carbon, montant: float}> */
    private function rows(Boutique $boutique, Carbon $from, Carbon $to): array
    {
        return $this->sales->between($boutique, $from, $to)->toBase()->get(['date_vente', 'montant_total'])
            ->map(fn ($row) => ['date' => Carbon::parse($row->date_vente), 'montant' => (float) $row->montant_total])
            ->all();
    }

    private function figures(array $rows, array $labels, callable $bucket): array
    {
        $montants = array_fill(0, count($labels), 0.0);
        $nombres = array_fill(0, count($labels), 0);
        foreach ($rows as $row) {
            $index = $bucket($row['date']);
            $montants[$index] += $row['montant'];
            $nombres[$index]++;
        }

        return [
            'nombre' => count($rows),
            'total' => round(array_sum($montants), 2),
            'chart_labels' => $labels,
            'chart_montant' => array_map(fn ($m) => round($m, 2), $montants),
            'chart_nombre' => $nombres,
        ];
    }
}
