<?php

namespace App\Services\Cash;

use App\Models\Boutique;
use App\Models\Depense;
use App\Services\Dashboard\PeriodSales;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\DB;

/**
 * The money of one day of one boutique: sales by the way they were paid at the
 * counter, credit repayments received in cash, expenses. A credit sale's down
 * payment is cashed by its payment mode, the rest is credit.
 */
class DayFigures
{
    /** How the credit area writes a repayment made in cash. */
    public const REPAYMENT_CASH = 'Espèces';

    private const MOBILE_MODES = ['orange_money', 'moov_money', 'wave'];
    private const CASH_MODES = ['', 'especes', 'credit'];

    public function __construct(private PeriodSales $sales)
    {
    }

    /** @return array<string, float|int> keyed like RapportJournalier::FIGURES */
    public function of(Boutique $boutique, string $date): array
    {
        $day = Carbon::parse($date)->startOfDay();
        $figures = ['total_ventes' => 0.0, 'ventes_especes' => 0.0, 'orange_money' => 0.0, 'moov_money' => 0.0, 'wave' => 0.0,
            'carte_bancaire' => 0.0, 'ventes_credit' => 0.0, 'nombre_ventes' => 0];

        $sales = $this->sales->between($boutique, $day, $day->copy()->addDay())->toBase()
            ->get(['montant_total', 'montant_avance', 'type_paiement', 'moyen_paiement']);
        foreach ($sales as $sale) {
            $total = (float) $sale->montant_total;
            $cashed = $sale->type_paiement === 'credit' ? min($total, (float) $sale->montant_avance) : $total;
            $figures['total_ventes'] += $total;
            $figures['ventes_credit'] += $total - $cashed;
            $figures[$this->column((string) $sale->moyen_paiement)] += $cashed;
            $figures['nombre_ventes']++;
        }

        $expenses = Depense::query()->ofBoutique($boutique)->whereDate('date', $day->toDateString())->toBase()
            ->get(['montant', 'mode_paiement']);
        $figures['total_depenses'] = (float) $expenses->sum('montant');
        $figures['depenses_especes'] = (float) $expenses->where('mode_paiement', Depense::ESPECES)->sum('montant');
        $figures['nombre_depenses'] = $expenses->count();
        $figures['recouvrements_especes'] = $this->cashRepayments($boutique, $day);
        $figures['benefice_net'] = $figures['total_ventes'] - $figures['total_depenses'];

        return array_map(fn ($v) => is_float($v) ? round($v, 2) : $v, $figures);
    }

    /** Cash expected in the drawer: float + cash sales + cash repayments − cash expenses. */
    public static function expectedCash(float $float, array $figures): float
    {
        return round($float + $figures['ventes_especes'] + $figures['recouvrements_especes'] - $figures['depenses_especes'], 2);
    }

    private function column(string $mode): string
    {
        $mode = strtolower($mode);

        return match (true) {
            in_array($mode, self::CASH_MODES, true) => 'ventes_especes',
            in_array($mode, self::MOBILE_MODES, true) => $mode,
            default => 'carte_bancaire',
        };
    }

    private function cashRepayments(Boutique $boutique, Carbon $day): float
    {
        return (float) DB::table('paiements_credit')
            ->where('boutique_id', $boutique->id)
            ->whereDate('date_paiement', $day->toDateString())
            ->where('mode_paiement', self::REPAYMENT_CASH)
            ->sum('montant');
    }
}
