<?php

namespace App\Services\Cash;

use App\Models\ClotureCaisse;
use App\Models\RapportJournalier;

/**
 * The Z ticket of a closed day. One record serves both ticket layouts: the
 * closing screen reads the flat fields, the reports list the grouped ones.
 */
class TicketZ
{
    public function of(RapportJournalier $report): array
    {
        $closing = $report->cloture()->with('user')->first();
        abort_if($closing === null, 404, "Cette journée n'a pas encore été clôturée : aucun ticket Z.");
        $boutique = $report->boutique;
        $mobile = round($report->orange_money + $report->moov_money + $report->wave, 2);
        $operateur = $closing->user?->name ?? 'Utilisateur supprimé';

        return [
            'report_id' => $report->id,
            'numero_ticket_z' => self::number($closing),
            'date' => $report->date,
            'heure_cloture' => $closing->created_at->format('H:i'),
            'cloture_par' => ['id' => $closing->user_id, 'name' => $operateur],
            'boutique' => ['nom' => $boutique->nom, 'adresse' => $boutique->adresse, 'telephone' => $boutique->telephone],
            // flat layout
            'fond_de_caisse' => $closing->fond_de_caisse,
            'ventes_especes' => $closing->ventes_especes,
            'recouvrements_especes' => $closing->recouvrements_especes,
            'depenses_especes' => $closing->depenses_especes,
            'solde_theorique' => $closing->solde_theorique,
            'especes_physique' => $closing->especes_physique,
            'ecart_caisse' => $closing->ecart_caisse,
            'mobile_money' => $mobile,
            'carte_bancaire' => $report->carte_bancaire,
            'ventes_credit' => $report->ventes_credit,
            'total_ventes_net' => $report->total_ventes,
            'total_depenses' => $report->total_depenses,
            'benefice_net' => $report->benefice_net,
            'nombre_ventes' => $report->nombre_ventes,
            'notes' => $closing->notes,
            'billetage' => Denominations::counts($closing->billetage ?? []),
            // grouped layout
            'ventes' => [
                'nombre' => $report->nombre_ventes,
                'total_global' => $report->total_ventes,
                'total_especes' => $report->ventes_especes,
                'total_mobile_money' => $mobile,
                'total_credit' => $report->ventes_credit,
                'total_recouvrement' => $report->recouvrements_especes,
            ],
            'depenses' => ['total' => $report->total_depenses, 'total_especes' => $report->depenses_especes],
            'caisse' => [
                'fond_de_caisse' => $closing->fond_de_caisse,
                'solde_theorique' => $closing->solde_theorique,
                'solde_physique' => $closing->especes_physique,
                'ecart' => $closing->ecart_caisse,
            ],
        ];
    }

    /** Z tickets are numbered by year and closing, like invoices. */
    public static function number(ClotureCaisse $closing): string
    {
        return sprintf('Z-%s-%05d', substr((string) $closing->date, 0, 4), $closing->id);
    }
}
