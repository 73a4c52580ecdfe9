<?php

namespace App\Services\Cash;

use App\Models\Boutique;
use App\Models\ClotureCaisse;
use App\Models\RapportJournalier;
use App\Models\User;
use App\Services\Accounting\LedgerPosting;
use App\Services\Reports\DailyReports;
use Illuminate\Database\QueryException;
use Illuminate\Support\Carbon;
use App\Support\WriteTransaction;

/**
 * Closes a day's cash register once: the flows, the expected cash, the counted
 * cash and the difference are computed here from the counts (never taken from
 * the browser) and frozen with the day's report.
 */
class CashClosing
{
    public function __construct(private DayFigures $figures, private DailyReports $reports)
    {
    }

    /** @param array{date: string, fond_de_caisse?: mixed, billetage?: array, notes_cloture?: ?string} $data */
    public function close(Boutique $boutique, User $user, array $data): ClotureCaisse
    {
        $date = $data['date'];
        try {
            return WriteTransaction::run(function () use ($boutique, $user, $data, $date) {
                if (ClotureCaisse::query()->ofBoutique($boutique)->whereDate('date', $date)->exists()) {
                    $this->refuseSecond($date);
                }
                $figures = $this->figures->of($boutique, $date);
                $float = round((float) ($data['fond_de_caisse'] ?? 0), 2);
                $counts = Denominations::counts($data['billetage'] ?? []);
                $counted = Denominations::total($counts);
                $expected = DayFigures::expectedCash($float, $figures);
                $ecart = round($counted - $expected, 2);

                $report = $this->reports->record($boutique, $date,
                    $figures + ['statut_cloture' => RapportJournalier::CLOTURE, 'total_especes_physique' => $counted, 'ecart_caisse' => $ecart]);

                return tap(ClotureCaisse::query()->create([
                    'boutique_id' => $boutique->id,
                    'rapport_id' => $report->id,
                    'user_id' => $user->id,
                    'date' => $date,
                    'fond_de_caisse' => $float,
                    'ventes_especes' => $figures['ventes_especes'],
                    'recouvrements_especes' => $figures['recouvrements_especes'],
                    'depenses_especes' => $figures['depenses_especes'],
                    'solde_theorique' => $expected,
                    'especes_physique' => $counted,
                    'ecart_caisse' => $ecart,
                    'billetage' => $counts,
                    'notes' => $data['notes_cloture'] ?? null,
                ]), fn (ClotureCaisse $cloture) => app(LedgerPosting::class)->closing($cloture));
            });
        } catch (QueryException $e) {
            // Two closings sent at once: the unique day index refused the second.
            if (ClotureCaisse::query()->ofBoutique($boutique)->whereDate('date', $date)->exists()) {
                $this->refuseSecond($date);
            }
            throw $e;
        }
    }

    /** Whether the day of this boutique is closed: its expenses and figures may no longer change. */
    public static function isClosed(Boutique|int $boutique, string $date): bool
    {
        return ClotureCaisse::query()->ofBoutique($boutique)->whereDate('date', $date)->exists();
    }

    private function refuseSecond(string $date): never
    {
        abort(409, sprintf('La caisse du %s est déjà clôturée.', Carbon::parse($date)->format('d/m/Y')));
    }
}
