<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use App\Models\Produit;
use App\Services\Stock\BranchAvailability;

/**
 * A product's availability in every other active boutique of the owner's
 * network, those without it included (shown greyed to the cashier), the
 * head office first.
 */
class NetworkAvailability
{
    public function __construct(private BranchAvailability $branches)
    {
    }

    public function of(Produit $produit, Boutique $boutique): array
    {
        $holding = collect($this->branches->forProducts($boutique, collect([$produit]))[$produit->id])->keyBy('boutique_id');

        $filiales = Boutique::query()
            ->where('owner_id', $boutique->owner_id)
            ->whereKeyNot($boutique->id)
            ->where('is_active', true)
            ->orderByDesc('is_parent')
            ->orderBy('nom')
            ->get()
            ->map(fn (Boutique $autre) => $holding->get($autre->id) ?? BranchAvailability::emptyEntry($autre))
            ->values();
        $disponibles = $filiales->where('en_stock', true);

        return [
            'produit' => ['id' => $produit->id, 'nom' => $produit->nom, 'reference' => $produit->reference],
            'total_filiales_disponibles' => $disponibles->count(),
            'total_stock_filiales' => $disponibles->sum('quantite'),
            'filiales' => $filiales->all(),
        ];
    }
}
