<?php

namespace App\Services\Cash;

use App\Models\Boutique;
use App\Models\ClotureCaisse;
use App\Models\RapportJournalier;

/**
 * The cash session of a day: open until it is closed. An open day shows its
 * flows as they stand; a closed day shows what was frozen at its closing.
 */
class CashSession
{
    public function __construct(private DayFigures $figures)
    {
    }

    public function status(Boutique $boutique, string $date): array
    {
        $closing = ClotureCaisse::query()->ofBoutique($boutique)->whereDate('date', $date)->with(['rapport', 'user'])->first();
        $figures = $closing ? $closing->rapport->only(RapportJournalier::FIGURES) : $this->figures->of($boutique, $date);

        $status = [
            'date' => $date,
            'is_closed' => $closing !== null,
            'flux_caisse' => [
                'fond_de_caisse' => $closing?->fond_de_caisse ?? 0.0,
                'encaissements_especes' => $figures['ventes_especes'],
                'recouvrements_especes' => $figures['recouvrements_especes'],
                'decaissements_especes' => $figures['depenses_especes'],
            ],
            'autres_modes' => [
                'orange_money' => $figures['orange_money'],
                'moov_money' => $figures['moov_money'],
                'wave' => $figures['wave'],
                'carte_bancaire' => $figures['carte_bancaire'],
                'ventes_credit' => $figures['ventes_credit'],
            ],
            'synthese_financiere' => [
                'ventes_net' => $figures['total_ventes'],
                'nombre_ventes' => $figures['nombre_ventes'],
                'total_depenses' => $figures['total_depenses'],
                'nombre_depenses' => $figures['nombre_depenses'],
                'benefice_net' => $figures['benefice_net'],
            ],
        ];
        if ($closing !== null) {
            $status['cloture_info'] = [
                'id' => $closing->rapport_id,
                'cloture_par' => $closing->user?->name ?? 'Utilisateur supprimé',
                'created_at' => $closing->created_at->format('H:i'),
                'solde_theorique' => $closing->solde_theorique,
                'especes_physique' => $closing->especes_physique,
                'ecart_caisse' => $closing->ecart_caisse,
                'billetage' => Denominations::counts($closing->billetage ?? []),
                'notes_cloture' => $closing->notes,
            ];
        }

        return $status;
    }
}
