<?php

namespace Tests\Feature\Replenishment;

use App\Models\Boutique;
use App\Models\MouvementStock;
use App\Models\Produit;
use App\Models\Stock;
use Tests\Support\SellsAtTheCounter;
use Tests\TestCase;

class ReplenishmentTest extends TestCase
{
    use SellsAtTheCounter;

    private Boutique $boutique;
    private Produit $stylo;
    private Produit $cahier;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->stylo = $this->product($this->boutique, ['nom' => 'Stylo'], 10, 1000);
        $this->cahier = $this->product($this->boutique, ['nom' => 'Cahier'], 1, 2000);
    }

    private function lines(array $overrides = []): array
    {
        return ['produits' => [
            $overrides + ['produit_id' => $this->stylo->id, 'produit' => 'Stylo', 'quantite' => 5, 'prix_achat' => 0, 'prix_vente' => 0],
            ['produit_id' => $this->cahier->id, 'produit' => 'Cahier', 'quantite' => 4],
        ]];
    }

    public function test_replenishment_needs_can_reappro_on_the_server(): void
    {
        $vendeur = $this->staff('vendeur', $this->boutique);

        $this->api('GET', 'reappro', $vendeur, $this->boutique)->assertForbidden();
        $this->api('POST', 'reappro', $vendeur, $this->boutique, $this->lines())->assertForbidden();
        $this->assertSame(10.0, $this->stockOf($this->stylo, $this->boutique));
    }

    public function test_stocks_rise_with_their_movements_and_zero_prices_keep_the_stored_ones(): void
    {
        $gestionnaire = $this->staff('gestionnaire', $this->boutique, ['can_reappro' => true, 'can_change_prices' => true]);
        $this->api('GET', 'reappro', $gestionnaire, $this->boutique)->assertOk()->assertJsonPath('0.nom', 'Cahier');

        $this->api('POST', 'reappro', $gestionnaire, $this->boutique, $this->lines())->assertOk();

        $this->assertSame([15.0, 5.0], [$this->stockOf($this->stylo, $this->boutique), $this->stockOf($this->cahier, $this->boutique)]);
        $this->assertSame([1000.0, 700.0], $this->prices($this->stylo));
        $this->assertSame(['Réapprovisionnement', 'Réapprovisionnement'],
            MouvementStock::query()->where('type', 'ajout')->pluck('description')->all());

        $this->api('POST', 'reappro', $gestionnaire, $this->boutique, $this->lines(['prix_achat' => 800, 'prix_vente' => 1200]))->assertOk();
        $this->assertSame([1200.0, 800.0], $this->prices($this->stylo));
    }

    public function test_a_user_who_may_not_change_prices_restocks_at_the_stored_prices(): void
    {
        $vendeur = $this->staff('vendeur', $this->boutique, ['can_reappro' => true]);

        $this->api('POST', 'reappro', $vendeur, $this->boutique, $this->lines(['prix_achat' => 1, 'prix_vente' => 1]))->assertOk();

        $this->assertSame([1000.0, 700.0], $this->prices($this->stylo));
        $this->assertSame(15.0, $this->stockOf($this->stylo, $this->boutique));
    }

    public function test_bad_lines_refuse_the_whole_replenishment(): void
    {
        $gestionnaire = $this->staff('gestionnaire', $this->boutique, ['can_reappro' => true]);
        $foreign = $this->product($this->boutique(), [], 3);

        foreach ([['quantite' => 0], ['quantite' => 'cinq'], ['quantite' => 2.5555], ['prix_vente' => -1], ['produit_id' => -3]] as $bad) {
            $this->api('POST', 'reappro', $gestionnaire, $this->boutique, $this->lines($bad))->assertStatus(422);
        }
        $this->api('POST', 'reappro', $gestionnaire, $this->boutique, $this->lines(['produit_id' => $foreign->id]))->assertNotFound();
        $this->assertSame([10.0, 1.0], [$this->stockOf($this->stylo, $this->boutique), $this->stockOf($this->cahier, $this->boutique)]);
    }

    private function prices(Produit $produit): array
    {
        $stock = Stock::query()->where('produit_id', $produit->id)->where('boutique_id', $this->boutique->id)->first();

        return [(float) $stock->prix_vente, (float) $stock->prix_achat];
    }
}
