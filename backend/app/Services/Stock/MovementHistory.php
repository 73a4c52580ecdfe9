<?php

namespace App\Services\Stock;

use App\Models\Boutique;
use App\Models\MouvementStock;
use App\Models\Produit;

/**
 * A product's movements in a boutique, newest first, as the product sheet
 * lists them. `quantite` is the number of units moved and `sens` tells in
 * from out, since an adjustment or a restore can go either way.
 */
class MovementHistory
{
    public function of(Produit $produit, Boutique $boutique): array
    {
        return MouvementStock::query()
            ->ofBoutique($boutique)
            ->where('produit_id', $produit->id)
            ->with('user:id,name')
            ->orderByDesc('date')
            ->orderByDesc('id')
            ->get()
            ->map(fn (MouvementStock $m) => [
                'id' => $m->id,
                'date' => $m->date?->toIso8601String(),
                'created_at' => $m->created_at?->toIso8601String(),
                'type' => $m->type,
                'quantite' => abs($m->quantite),
                'sens' => $m->quantite < 0 ? 'sortie' : 'entree',
                'stock_avant' => $m->stock_avant,
                'stock_apres' => $m->stock_apres,
                'user' => $m->user ? ['name' => $m->user->name] : null,
                'description' => $m->description,
                'vente_id' => $m->vente_id,
            ])
            ->all();
    }
}
