<?php

namespace Tests\Feature\Stock;

use App\Models\Categorie;
use App\Models\Produit;
use Tests\TestCase;

class StockValuationTest extends TestCase
{
    /**
     * Values the boutique's own products and those it holds a stock of, never
     * binned ones nor a sister boutique's; prices fall back from the stock's
     * to the product's; a deleted category still groups its products.
     */
    public function test_the_valuation_counts_what_the_boutique_holds_at_the_prices_shown(): void
    {
        $boutique = $this->boutique();
        $soeur = $this->boutique();
        $outils = Categorie::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Outils']);
        $ancienne = Categorie::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Ancienne']);
        $tissus = Categorie::query()->create(['boutique_id' => $soeur->id, 'nom' => 'Tissus']);

        $pince = Produit::query()->create(['boutique_id' => $boutique->id, 'categorie_id' => $outils->id, 'nom' => 'Pince', 'prix_achat' => 700]);
        $this->stock($pince, $boutique, 4.5, 1200)->fill(['prix_achat' => 0])->save();
        Produit::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Sans stock', 'prix_achat' => 100, 'prix_detail' => 200]);
        $pagne = Produit::query()->create(['boutique_id' => $soeur->id, 'categorie_id' => $tissus->id, 'nom' => 'Pagne',
            'prix_achat' => 1500, 'prix_detail' => 0, 'prix_vente' => 2000]);
        $this->stock($pagne, $boutique, 10)->fill(['prix_achat' => 0, 'prix_vente' => 0])->save();
        $vieux = Produit::query()->create(['boutique_id' => $boutique->id, 'categorie_id' => $ancienne->id, 'nom' => 'Vieux']);
        $this->stock($vieux, $boutique, 6, 250)->fill(['prix_achat' => 100])->save();
        $ancienne->delete();
        $this->product($boutique, ['nom' => 'À la corbeille'], 50)->delete();
        $this->product($soeur, ['nom' => 'Chez la sœur'], 50);

        $this->api('GET', 'stocks/valuation', $this->staff('comptable', $boutique), $boutique)->assertOk()->assertExactJson([
            'total_quantite_physique' => 20.5, 'total_articles_distincts' => 4, 'total_valeur_achat' => 18750,
            'total_valeur_vente' => 26900, 'marge_brute_potentielle' => 8150, 'taux_marge_moyen' => 30.3,
            'articles_en_rupture' => 1, 'articles_stock_faible' => 1,
            'categories' => [
                ['nom' => 'Tissus', 'quantite_totale' => 10, 'articles_count' => 1, 'valeur_vente' => 20000, 'valeur_achat' => 15000],
                ['nom' => 'Outils', 'quantite_totale' => 4.5, 'articles_count' => 1, 'valeur_vente' => 5400, 'valeur_achat' => 3150],
                ['nom' => 'Ancienne', 'quantite_totale' => 6, 'articles_count' => 1, 'valeur_vente' => 1500, 'valeur_achat' => 600],
                ['nom' => 'Général', 'quantite_totale' => 0, 'articles_count' => 1, 'valeur_vente' => 0, 'valeur_achat' => 0],
            ],
        ]);
    }
}
