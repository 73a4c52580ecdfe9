<?php

namespace App\Services\Stock;

use App\Models\Boutique;
use App\Models\Produit;
use App\Services\Catalogue\CategorieResolver;
use Illuminate\Support\Collection;
use Illuminate\Support\Facades\DB;

/**
 * What the boutique's stock is worth, at purchase cost and at sale price,
 * with the prices the interface shows: the stock's own prices first, then
 * the product's. The margin rate is on the sale value.
 */
class StockValuation
{
    public function of(Boutique $boutique): array
    {
        $seuil = (float) config('korvel.low_stock_threshold');
        $totals = ['quantite' => 0.0, 'achat' => 0.0, 'vente' => 0.0, 'rupture' => 0, 'faible' => 0, 'articles' => 0];
        $categories = [];

        foreach ($this->perCategory($boutique, $seuil) as $row) {
            $totals['articles'] += (int) $row->articles;
            $totals['quantite'] += (float) $row->quantite;
            $totals['achat'] += (float) $row->achat;
            $totals['vente'] += (float) $row->vente;
            $totals['rupture'] += (int) $row->rupture;
            $totals['faible'] += (int) $row->faible;

            $nom = $row->nom ?? CategorieResolver::GENERAL;
            $categories[$nom] ??= ['nom' => $nom, 'quantite_totale' => 0.0, 'articles_count' => 0, 'valeur_vente' => 0.0, 'valeur_achat' => 0.0];
            $categories[$nom]['quantite_totale'] += (float) $row->quantite;
            $categories[$nom]['articles_count'] += (int) $row->articles;
            $categories[$nom]['valeur_vente'] += (float) $row->vente;
            $categories[$nom]['valeur_achat'] += (float) $row->achat;
        }

        $marge = $totals['vente'] - $totals['achat'];
        $categories = array_values($categories);
        usort($categories, fn ($a, $b) => $b['valeur_vente'] <=> $a['valeur_vente'] ?: strcmp($a['nom'], $b['nom']));

        return [
            'total_quantite_physique' => round($totals['quantite'], 3),
            'total_articles_distincts' => $totals['articles'],
            'total_valeur_achat' => round($totals['achat'], 2),
            'total_valeur_vente' => round($totals['vente'], 2),
            'marge_brute_potentielle' => round($marge, 2),
            'taux_marge_moyen' => $totals['vente'] > 0 ? round($marge / $totals['vente'] * 100, 2) : 0.0,
            'articles_en_rupture' => $totals['rupture'],
            'articles_stock_faible' => $totals['faible'],
            'categories' => array_map(fn ($c) => array_merge($c, [
                'quantite_totale' => round($c['quantite_totale'], 3),
                'valeur_vente' => round($c['valeur_vente'], 2),
                'valeur_achat' => round($c['valeur_achat'], 2),
            ]), $categories),
        ];
    }

    /**
     * Sums per category name, computed by the database: a shop with thousands
     * of products is valued without loading them. Same products as the
     * catalogue (its own and those it stocks, not binned) and same prices as
     * prixAchat() and prixVente().
     */
    private function perCategory(Boutique $boutique, float $seuil): Collection
    {
        $quantite = 'COALESCE(stocks.quantite, 0)';
        $achat = 'COALESCE(NULLIF(stocks.prix_achat, 0), NULLIF(produits.prix_achat, 0), 0)';
        $vente = 'COALESCE(NULLIF(stocks.prix_vente, 0), NULLIF(produits.prix_detail, 0), NULLIF(produits.prix_vente, 0), 0)';

        return DB::table('produits')
            ->leftJoin('stocks', fn ($join) => $join->on('stocks.produit_id', '=', 'produits.id')->where('stocks.boutique_id', $boutique->id))
            ->leftJoin('categories', 'categories.id', '=', 'produits.categorie_id')
            ->whereNull('produits.deleted_at')
            ->where(fn ($q) => $q->where('produits.boutique_id', $boutique->id)->orWhereNotNull('stocks.id'))
            ->groupBy('categories.nom')
            ->select('categories.nom')
            ->selectRaw('COUNT(*) AS articles')
            ->selectRaw("SUM($quantite) AS quantite")
            ->selectRaw("SUM($quantite * $achat) AS achat")
            ->selectRaw("SUM($quantite * $vente) AS vente")
            ->selectRaw("SUM(CASE WHEN $quantite <= 0 THEN 1 ELSE 0 END) AS rupture")
            ->selectRaw("SUM(CASE WHEN $quantite > 0 AND $quantite <= CAST(? AS DECIMAL(15, 3)) THEN 1 ELSE 0 END) AS faible", [$seuil])
            ->get();
    }

    public static function prixAchat(Produit $produit): float
    {
        $stock = $produit->stocks->first();

        return (float) ($stock?->prix_achat ?: $produit->prix_achat ?: 0);
    }

    public static function prixVente(Produit $produit): float
    {
        $stock = $produit->stocks->first();

        return (float) ($stock?->prix_vente ?: $produit->prix_detail ?: $produit->prix_vente ?: 0);
    }
}
