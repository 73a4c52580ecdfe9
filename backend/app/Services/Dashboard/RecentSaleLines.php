<?php

namespace App\Services\Dashboard;

use App\Models\Boutique;
use App\Models\DetailVente;
use App\Services\Catalogue\CategorieResolver;
use App\Services\Catalogue\ProductImageStore;

/** The latest lines of the boutique's effective sales, newest first. */
class RecentSaleLines
{
    public const LIMIT = 10;

    public function __construct(private ProductImageStore $images)
    {
    }

    public function of(Boutique $boutique): array
    {
        return DetailVente::query()
            ->ofBoutique($boutique)
            ->whereHas('vente', fn ($q) => $q->effective())
            ->with('produit.categorie')
            ->orderByDesc('id')
            ->limit(self::LIMIT)
            ->get()
            ->map(fn (DetailVente $line) => [
                'id' => $line->id,
                'vente_id' => $line->vente_id,
                'produit' => [
                    'id' => $line->produit_id,
                    'nom' => $line->produit?->nom ?? 'Article supprimé',
                    'image' => $this->images->url($line->produit?->image),
                    'categorie' => ['nom' => $line->produit?->categorie?->nom ?? CategorieResolver::GENERAL],
                    // A nature's attributes (a book's ISBN, a food's expiry date) for its dashboard.
                    'config' => $line->produit?->config,
                ],
                'prix_unitaire' => (float) $line->prix_unitaire,
                'quantite' => (float) $line->quantite,
            ])
            ->all();
    }
}
