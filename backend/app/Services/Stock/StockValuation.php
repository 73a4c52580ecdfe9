<?php

namespace App\Services\Stock;

use App\Models\Boutique;
use App\Models\Produit;
use App\Services\Catalogue\CategorieResolver;
use App\Services\Catalogue\ProduitCatalogue;

/**
 * What the boutique's stock is worth, at purchase cost and at sale price,
 * with the prices the interface shows: the stock's own prices first, then
 * the product's. The margin rate is on the sale value.
 */
class StockValuation
{
    public function __construct(private ProduitCatalogue $catalogue)
    {
    }

    public function of(Boutique $boutique): array
    {
        $seuil = (float) config('korvel.low_stock_threshold');
        $totals = ['quantite' => 0.0, 'achat' => 0.0, 'vente' => 0.0, 'rupture' => 0, 'faible' => 0, 'articles' => 0];
        $categories = [];

        foreach ($this->catalogue->query($boutique)->get() as $produit) {
            $stock = $produit->stocks->first();
            $quantite = (float) ($stock?->quantite ?? 0);
            $achat = $quantite * $this->prixAchat($produit);
            $vente = $quantite * $this->prixVente($produit);

            $totals['articles']++;
            $totals['quantite'] += $quantite;
            $totals['achat'] += $achat;
            $totals['vente'] += $vente;
            if ($quantite <= 0) {
                $totals['rupture']++;
            } elseif ($quantite <= $seuil) {
                $totals['faible']++;
            }

            $nom = $produit->categorie?->nom ?? CategorieResolver::GENERAL;
            $categories[$nom] ??= ['nom' => $nom, 'quantite_totale' => 0.0, 'articles_count' => 0, 'valeur_vente' => 0.0, 'valeur_achat' => 0.0];
            $categories[$nom]['quantite_totale'] += $quantite;
            $categories[$nom]['articles_count']++;
            $categories[$nom]['valeur_vente'] += $vente;
            $categories[$nom]['valeur_achat'] += $achat;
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
