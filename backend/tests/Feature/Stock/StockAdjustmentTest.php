<?php

namespace Tests\Feature\Stock;

use App\Models\Categorie;
use App\Models\Produit;
use App\Models\Stock;
use Tests\TestCase;

class StockAdjustmentTest extends TestCase
{
    public function test_a_count_sets_the_stock_records_the_gap_and_updates_the_valuation(): void
    {
        $boutique = $this->boutique();
        $gestionnaire = $this->staff('gestionnaire', $boutique);
        $categorie = Categorie::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Boissons']);
        $jus = Produit::query()->create(['boutique_id' => $boutique->id, 'categorie_id' => $categorie->id, 'nom' => 'Jus', 'prix_achat' => 900]);
        Stock::query()->create(['produit_id' => $jus->id, 'boutique_id' => $boutique->id, 'quantite' => 12, 'prix_achat' => 1000, 'prix_vente' => 1500]);
        $eau = Produit::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Eau', 'prix_achat' => 200, 'prix_detail' => 300]);
        Stock::query()->create(['produit_id' => $eau->id, 'boutique_id' => $boutique->id, 'quantite' => 0]);

        $this->api('POST', 'stocks/adjustment', $gestionnaire, $boutique, [
            'produit_id' => $jus->id, 'quantite_physique' => 9, 'motif' => 'Casse / Avarie', 'note' => 'PV du 26/09',
        ])->assertOk()->assertJsonPath('message', 'Stock régularisé : 12 → 9 (écart -3).')->assertJsonPath('produit.stock.quantite', 9);

        $mouvement = $this->api('GET', "produits/editProd/{$jus->id}", $gestionnaire, $boutique)->json('inventaires.0');
        $this->assertSame(['ajustement', 3, 'sortie', 'Casse / Avarie — PV du 26/09', $gestionnaire->name],
            [$mouvement['type'], $mouvement['quantite'], $mouvement['sens'], $mouvement['description'], $mouvement['user']['name']]);

        $this->api('GET', 'stocks/valuation', $gestionnaire, $boutique)->assertOk()->assertJson([
            'total_quantite_physique' => 9, 'total_articles_distincts' => 2, 'total_valeur_achat' => 9000,
            'total_valeur_vente' => 13500, 'marge_brute_potentielle' => 4500, 'taux_marge_moyen' => 33.33,
            'articles_en_rupture' => 1, 'articles_stock_faible' => 0,
            'categories' => [
                ['nom' => 'Boissons', 'quantite_totale' => 9, 'articles_count' => 1, 'valeur_vente' => 13500, 'valeur_achat' => 9000],
                ['nom' => 'Général', 'quantite_totale' => 0, 'articles_count' => 1],
            ],
        ]);
    }

    /** @dataProvider invalidCounts */
    public function test_invalid_counts_are_refused(array $body, string $field): void
    {
        $boutique = $this->boutique();
        $produit = Produit::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Jus']);
        $body += ['produit_id' => $produit->id, 'quantite_physique' => 1, 'motif' => 'Inventaire périodique'];

        $this->api('POST', 'stocks/adjustment', $this->owner(), $boutique, $body)
            ->assertStatus(422)->assertJsonStructure(['message', 'errors' => [$field]]);
    }

    public function invalidCounts(): array
    {
        return [
            'negative count' => [['quantite_physique' => -1], 'quantite_physique'],
            'unknown reason' => [['motif' => 'Cadeau'], 'motif'],
        ];
    }
}
