<?php

namespace App\Services\Turnover;

use App\Models\Boutique;
use App\Models\DetailVente;
use App\Services\Dashboard\FiscalYears;
use App\Services\Dashboard\PeriodSales;
use Illuminate\Support\Carbon;

/**
 * Turnover, quantities and purchase cost per month of a fiscal year, counted
 * as the dashboards count them (effective sales at their net amount). Costs
 * and margins are only in the reply of a user who may see margins.
 */
class TurnoverFigures
{
    public function __construct(private PeriodSales $sales, private FiscalYears $years)
    {
    }

    public function of(Boutique $boutique, int $ownerId, int $annee, ?int $mois, ?string $debut, ?string $fin, bool $margins): array
    {
        $yearStart = Carbon::create($annee, 1, 1);
        [$from, $to] = match (true) {
            $mois !== null => [Carbon::create($annee, $mois, 1), Carbon::create($annee, $mois, 1)->addMonth()],
            $debut !== null && $fin !== null => [Carbon::parse($debut)->startOfDay(), Carbon::parse($fin)->startOfDay()->addDay()],
            default => [$yearStart, $yearStart->copy()->addYear()],
        };
        $window = $this->months($boutique, $from, $to);
        $global = $this->months($boutique, $yearStart, $yearStart->copy()->addYear());

        $parMois = [];
        foreach ($window as $num => $row) {
            $parMois[] = ['mois_num' => $num, 'qtv' => $row['qtv'], 'ca' => $row['ca']] + ($margins ? ['cout_achat' => $row['cout']] : []);
        }
        $totalCa = round(array_sum(array_column($window, 'ca')), 2);
        $totalCout = round(array_sum(array_column($window, 'cout')), 2);
        $stats = ['total_ca' => $totalCa, 'total_qtv' => round(array_sum(array_column($window, 'qtv')), 3)];
        if ($margins) {
            $benefice = round($totalCa - $totalCout, 2);
            $stats += ['total_benefice' => $benefice, 'total_cout_achat' => $totalCout,
                'taux_marge' => $totalCa > 0 ? round($benefice / $totalCa * 100, 1) : 0];
        }

        return [
            'par_annee' => array_map(fn ($y) => ['annee' => (int) $y->annee, 'is_active' => (bool) $y->is_active], $this->years->list($ownerId)),
            'annee_actuelle' => $this->years->active($ownerId) ?? (int) date('Y'),
            'par_mois' => $parMois,
            'mois_global' => array_map(fn (int $num) => ['mois_num' => $num, 'ca' => $global[$num]['ca'] ?? 0], range(1, 12)),
            'annual_stats' => $stats,
        ];
    }

    /** @return array<int, array{ca: float, qtv: float, cout: float}> months with sales, by month number */
    private function months(Boutique $boutique, Carbon $from, Carbon $to): array
    {
        $ventes = $this->sales->between($boutique, $from, $to)->get(['id', 'date_vente', 'montant_total']);
        $lines = DetailVente::query()->whereIn('vente_id', $ventes->pluck('id'))
            ->groupBy('vente_id')->selectRaw('vente_id, SUM(quantite) AS qtv, SUM(quantite * prix_achat) AS cout')
            ->get()->keyBy('vente_id');
        $months = [];
        foreach ($ventes as $vente) {
            $num = (int) $vente->date_vente->format('n');
            $months[$num] ??= ['ca' => 0.0, 'qtv' => 0.0, 'cout' => 0.0];
            $months[$num]['ca'] += (float) $vente->montant_total;
            $months[$num]['qtv'] += (float) ($lines[$vente->id]->qtv ?? 0);
            $months[$num]['cout'] += (float) ($lines[$vente->id]->cout ?? 0);
        }
        ksort($months);

        return array_map(fn ($m) => ['ca' => round($m['ca'], 2), 'qtv' => round($m['qtv'], 3), 'cout' => round($m['cout'], 2)], $months);
    }
}
