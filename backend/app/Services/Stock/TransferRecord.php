<?php

namespace App\Services\Stock;

use App\Models\Boutique;
use App\Models\Transfert;
use App\Models\TransfertDetail;

/** A transfer as the transfer list and slip read it, seen from one boutique (`direction`). */
class TransferRecord
{
    public const RELATIONS = ['source', 'destination', 'user', 'details.produit'];

    public function of(Transfert $transfert, Boutique $boutique): array
    {
        $transfert->loadMissing(self::RELATIONS);
        $shop = fn (?Boutique $b) => $b ? ['id' => $b->id, 'nom' => $b->nom, 'adresse' => $b->adresse, 'telephone' => $b->telephone] : null;

        return [
            'id' => $transfert->id,
            'numero_transfert' => $transfert->numero_transfert,
            'date_transfert' => $transfert->date_transfert?->toIso8601String(),
            'direction' => $transfert->boutique_id === $boutique->id ? 'sortant' : 'entrant',
            'boutique_source' => $shop($transfert->source),
            'boutique_dest' => $shop($transfert->destination),
            'total_articles' => $transfert->total_articles,
            'total_quantite' => $transfert->total_quantite,
            'valeur_totale' => $transfert->valeur_totale,
            'auteur' => $transfert->user ? ['name' => $transfert->user->name] : null,
            'note' => $transfert->note,
            'details' => $transfert->details->map(fn (TransfertDetail $d) => [
                'produit_id' => $d->produit_id,
                'produit' => $d->produit ? ['nom' => $d->produit->nom, 'reference' => $d->produit->reference] : null,
                'quantite' => $d->quantite,
                'prix_achat' => $d->prix_achat,
                'prix_vente' => $d->prix_vente,
            ])->values()->all(),
        ];
    }
}
