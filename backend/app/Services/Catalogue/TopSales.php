<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use App\Models\DetailVente;
use App\Models\Produit;
use App\Models\Vente;

/**
 * Best sellers of a boutique by units sold on real sales (no proformas, no
 * cancelled sales); `prix_unitaire` is the average price actually cashed, so
 * that price × units is the revenue.
 */
class TopSales
{
    public function of(Boutique $boutique, int $limit): array
    {
        $rows = DetailVente::query()
            ->ofBoutique($boutique)
            ->join('ventes', 'ventes.id', '=', 'detail_ventes.vente_id')
            ->where('ventes.is_proforma', false)
            ->where('ventes.statut', '!=', Vente::STATUT_ANNULEE)
            ->whereNotNull('detail_ventes.produit_id')
            ->groupBy('detail_ventes.produit_id')
            ->select('detail_ventes.produit_id')
            ->selectRaw('SUM(detail_ventes.quantite) AS total_quantite')
            ->selectRaw('SUM(detail_ventes.montant_paye) AS revenu')
            ->orderByDesc('total_quantite')
            ->orderBy('detail_ventes.produit_id')
            ->limit($limit)
            ->get();

        $produits = Produit::withTrashed()->whereIn('id', $rows->pluck('produit_id'))->get()->keyBy('id');
        $images = app(ProductImageStore::class);

        return $rows->map(function ($row) use ($produits, $images) {
            $produit = $produits->get($row->produit_id);
            $quantite = (float) $row->total_quantite;

            return [
                'produit' => [
                    'id' => $row->produit_id,
                    'nom' => $produit?->nom,
                    'image' => $images->url($produit?->image),
                    'description' => $produit?->description,
                ],
                'total_quantite' => $quantite,
                'prix_unitaire' => $quantite > 0 ? round((float) $row->revenu / $quantite, 2) : 0.0,
            ];
        })->values()->all();
    }
}
