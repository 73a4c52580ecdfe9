<?php

namespace App\Services\Turnover;

use App\Models\Boutique;
use App\Models\Facture;
use App\Models\Vente;

/** The invoices issued by a boutique, newest first, addressed by their sale's id. */
class InvoiceArchive
{
    private const STATUTS = [Vente::STATUT_PAYEE => 'Payée', Vente::STATUT_CREDIT => 'Crédit en cours', Vente::STATUT_ANNULEE => 'Annulée'];

    public function of(Boutique $boutique, ?int $annee): array
    {
        return Facture::query()->ofBoutique($boutique)
            ->join('ventes', 'ventes.id', '=', 'factures.vente_id')
            ->when($annee, fn ($q) => $q->where('ventes.date_vente', '>=', "$annee-01-01")->where('ventes.date_vente', '<', ($annee + 1).'-01-01'))
            ->orderByDesc('ventes.date_vente')->orderByDesc('ventes.id')
            ->selectRaw('ventes.id, ventes.date_vente, ventes.client_nom, ventes.client_numero, ventes.montant_total, ventes.statut,
                (SELECT SUM(quantite) FROM detail_ventes WHERE detail_ventes.vente_id = ventes.id) AS quantite')
            ->get()
            ->map(fn ($row) => [
                'idFacture' => (int) $row->id,
                'dateVente' => (string) $row->date_vente,
                'nomClient' => $row->client_nom ?: 'Client comptoir',
                'telClient' => $row->client_numero,
                'quantite' => round((float) $row->quantite, 3),
                'montant' => (float) $row->montant_total,
                'statut' => self::STATUTS[$row->statut] ?? $row->statut,
            ])->all();
    }
}
