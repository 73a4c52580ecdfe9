<?php

namespace Tests\Feature\Natures;

use App\Models\Categorie;
use App\Models\DetailVente;
use App\Services\Natures\NatureRules;
use App\Services\Natures\Natures;
use App\Services\Natures\Vetement\VetementRules;
use Tests\TestCase;

class FabricLotTest extends TestCase
{
    public function test_a_nature_finds_its_rules_by_slug_and_others_keep_the_defaults(): void
    {
        $natures = app(Natures::class);
        $this->assertInstanceOf(VetementRules::class, $natures->for('vetement'));
        foreach (['default', 'boulangerie', null, '../x', 'Vetement'] as $slug) {
            $this->assertSame(NatureRules::class, get_class($natures->for($slug)), (string) $slug);
        }
    }

    /** @return array<string, array{string, mixed, bool, float, float}> category, lot, clothing sale flag, metres → amount */
    public static function lots(): array
    {
        return [
            '9 m of a 6 m lot at 12 000' => ['Pagnes Wax', 6, true, 9, 18000],
            'no lot size: priced per metre' => ['Pagnes', null, true, 4, 48000],
            'a lot size that is not a number counts as 1' => ['pagne', 'unité', true, 2, 24000],
            'a lot on an article that is no fabric is ignored' => ['Chemises', 6, true, 2, 24000],
            'from another screen than the clothing sale' => ['Pagnes', 6, false, 2, 24000],
        ];
    }

    /** @dataProvider lots */
    public function test_the_lot_price_applies_to_fabrics_only(string $category, mixed $lot, bool $clothingSale, float $metres, float $amount): void
    {
        $boutique = $this->boutique('vetement');
        $categorie = Categorie::query()->create(['boutique_id' => $boutique->id, 'nom' => $category]);
        $produit = $this->product($boutique, ['categorie_id' => $categorie->id, 'config' => $lot === null ? [] : ['unite_mesure' => $lot]], 50, 12000);

        $this->api('POST', 'ventes', $this->staff('vendeur', $boutique), $boutique, [
            'produits' => [['produits' => ['id' => $produit->id], 'prix' => 12000, 'prix_vendu' => 12000, 'quantite' => $metres]],
            'type_paiement' => 'contant',
            'is_vetement_sale' => $clothingSale,
        ])->assertCreated();

        $this->assertEquals($amount, DetailVente::query()->where('produit_id', $produit->id)->value('montant'));
    }

    public function test_the_article_form_keeps_to_the_offered_sizes_colours_and_lots(): void
    {
        $boutique = $this->boutique('vetement');
        $gerant = $this->staff('gestionnaire', $boutique);
        $form = fn (array $config) => ['nom' => 'Wax', 'prix_vente' => 12000, 'config' => json_encode($config)];

        $this->api('POST', 'produits', $gerant, $boutique, $form(['tailles' => ['S', 'XXXL'], 'couleurs' => ['Mauve'], 'unite_mesure' => 5]))
            ->assertStatus(422)->assertJsonValidationErrors(['config.tailles.1', 'config.couleurs.0', 'config.unite_mesure'])
            ->assertJsonFragment(['Le lot doit faire 1, 2, 3, 6 ou 12 mètres.']);
        $this->api('POST', 'produits', $gerant, $boutique, $form(['tailles' => ['S', 'M'], 'couleurs' => [], 'matiere' => 'Coton', 'unite_mesure' => 6]))
            ->assertSuccessful();
    }
}
