<?php

namespace App\Services\Sales;

use App\Models\DetailVente;
use App\Models\Vente;

/** The invoice of a sale as the invoice screen and the invoice PDF read it. */
class InvoiceRecord
{
    public function of(Vente $vente): array
    {
        $vente->loadMissing(['detailVentes.produit', 'client', 'user', 'boutique', 'facture']);
        $boutique = $vente->boutique;

        return [
            'venteID' => $vente->id,
            'factID' => $vente->facture ? $vente->id : null,
            'numeroFacture' => $vente->facture?->numero,
            'produitAchat' => $vente->detailVentes->map(fn (DetailVente $ligne) => [
                'produit_id' => $ligne->produit_id,
                'nomProduit' => $ligne->produit?->nom ?? 'Article supprimé',
                'quantite' => $ligne->quantite,
                'prixUnitaire' => $ligne->prix_unitaire,
                'montant' => $ligne->montant,
                'prixBase' => $ligne->prix_base,
                'surplus' => $ligne->surplus,
                'remise' => $ligne->remise,
            ])->values()->all(),
            // A walk-in customer shows as such on the documents, not as "ANONYME".
            'nomClient' => $vente->client?->nom ?? (CustomerResolver::isWalkIn($vente->client_nom) ? null : $vente->client_nom),
            'numeroClient' => $vente->client_numero ?: $vente->client?->telephone,
            'adresseClient' => $vente->adresse ?: $vente->client?->adresse,
            'dateFacture' => ($vente->facture?->date_facture ?? $vente->date_vente)?->toIso8601String(),
            'montant_total' => $vente->montant_total,
            'montant_remis' => $vente->remise,
            'surplus' => $vente->surplus,
            'montant_avance' => $vente->montant_avance,
            'montant_restant' => $vente->montant_restant,
            'moyen_paiement' => $vente->moyen_paiement,
            'type_paiement' => $vente->type_paiement,
            'statut' => $vente->statut,
            'montant_recu' => $vente->montant_recu,
            'monnaie_rendue' => $vente->monnaie_rendue,
            'nomCaissier' => $vente->user?->name,
            'nomBoutique' => $boutique->nom,
            'adresseBoutique' => $boutique->adresse,
            'telephoneBoutique' => $boutique->telephone,
            'couleurPrincipale' => $boutique->couleur_principale,
            'couleurSecondaire' => $boutique->couleur_secondaire,
            'logo' => $boutique->logo,
            'descriptionFacture' => $boutique->description_facture,
            'nifBoutique' => $boutique->nif,
            'rccmBoutique' => $boutique->rccm,
            'footerFacture' => $boutique->footer_facture,
        ];
    }
}
