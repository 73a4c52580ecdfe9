<?php

namespace App\Http\Resources;

use App\Services\Catalogue\ProductImageStore;
use Illuminate\Http\Resources\Json\JsonResource;

/**
 * A product as the interface reads it: `stock` is the current boutique's
 * (loaded by ProduitCatalogue), `image` an address the interface can load.
 *
 * @mixin \App\Models\Produit
 */
class ProduitResource extends JsonResource
{
    public static $wrap = null;

    public function toArray($request): array
    {
        $stock = $this->relationLoaded('stocks') ? $this->stocks->first() : null;

        return [
            'id' => $this->id,
            'nom' => $this->nom,
            'reference' => $this->reference,
            'code_barre' => $this->code_barre,
            'description' => $this->description,
            'image' => app(ProductImageStore::class)->url($this->image),
            'categorie_id' => $this->categorie_id,
            'categorie' => $this->categorie ? ['id' => $this->categorie->id, 'nom' => $this->categorie->nom] : null,
            'prix_vente' => $this->prix_vente,
            'prix_detail' => $this->prix_detail,
            'prix_master' => $this->prix_master,
            'prix_achat' => $this->prix_achat,
            'quantite' => $this->quantite,
            'config' => $this->config,
            'stock' => $stock ? [
                'id' => $stock->id,
                'produit_id' => $stock->produit_id,
                'boutique_id' => $stock->boutique_id,
                'quantite' => $stock->quantite,
                'prix_vente' => $stock->prix_vente,
                'prix_achat' => $stock->prix_achat,
                'date_reapprovisionnement' => $stock->date_reapprovisionnement?->toIso8601String(),
                'description' => $stock->description,
                'updated_at' => $stock->updated_at?->toIso8601String(),
            ] : null,
            'offline_id' => $this->offline_id,
            'boutique_id' => $this->boutique_id,
            'created_at' => $this->created_at?->toIso8601String(),
            'updated_at' => $this->updated_at?->toIso8601String(),
            'deleted_at' => $this->deleted_at?->toIso8601String(),
        ];
    }
}
