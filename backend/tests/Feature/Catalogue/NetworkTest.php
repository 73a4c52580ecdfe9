<?php

namespace Tests\Feature\Catalogue;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\User;
use Tests\TestCase;

/** Top sales of the boutique, and where else in the network a product can be found. */
class NetworkTest extends TestCase
{
    private function produit(Boutique $boutique, string $nom, float $quantite, ?string $reference = null): Produit
    {
        $produit = Produit::query()->create(['boutique_id' => $boutique->id, 'nom' => $nom, 'reference' => $reference, 'prix_detail' => 1000]);
        Stock::query()->create(['produit_id' => $produit->id, 'boutique_id' => $boutique->id, 'quantite' => $quantite, 'prix_vente' => 1000]);

        return $produit;
    }

    private function sell(User $user, Boutique $boutique, Produit $produit, float $quantite, float $prix, bool $proforma = false): void
    {
        $this->api('POST', 'ventes', $user, $boutique, [
            'produits' => [['produits' => ['id' => $produit->id], 'prix' => $prix, 'prix_vendu' => $prix, 'quantite' => $quantite]],
            'is_proforma' => $proforma,
        ])->assertCreated();
    }

    public function test_top_sales_count_real_sales_only_with_the_price_cashed(): void
    {
        $boutique = $this->boutique();
        $vendeur = $this->staff('vendeur', $boutique);
        $riz = $this->produit($boutique, 'Riz', 100);
        $huile = $this->produit($boutique, 'Huile', 100);
        $this->sell($vendeur, $boutique, $riz, 2, 1000);
        $this->sell($vendeur, $boutique, $riz, 2, 1500);
        $this->sell($vendeur, $boutique, $huile, 3, 800);
        $this->sell($vendeur, $boutique, $huile, 50, 800, true);

        $top = $this->api('GET', 'topvente', $vendeur, $boutique)->assertOk()->json();
        $this->assertSame([['Riz', 4, 1250], ['Huile', 3, 800]],
            array_map(fn ($e) => [$e['produit']['nom'], $e['total_quantite'], $e['prix_unitaire']], $top));
        $this->assertCount(1, $this->api('GET', 'topvente/1', $vendeur, $boutique)->json());
        $this->api('GET', 'topvente', $this->owner(), $this->boutique())->assertExactJson([]);
    }

    public function test_availability_lists_every_other_active_boutique_of_the_network(): void
    {
        $ici = $this->boutique('default', ['nom' => 'Centre']);
        $siege = $this->boutique('default', ['nom' => 'Siège', 'is_parent' => true]);
        $filiale = $this->boutique('default', ['nom' => 'Annexe']);
        $this->boutique('default', ['nom' => 'Fermée', 'is_active' => false]);
        $this->boutique('default', ['nom' => 'Ailleurs'], $this->createOwner('autre@test.local'));
        $produit = $this->produit($ici, 'Ciment CPJ 42.5', 0, 'CIM-42');
        $this->produit($siege, 'Ciment', 12, 'cim-42');

        $reply = $this->api('GET', "produits/{$produit->id}/disponibilites-filiales", $this->owner(), $ici)->assertOk();

        $reply->assertJsonPath('total_filiales_disponibles', 1)->assertJsonPath('total_stock_filiales', 12);
        $this->assertSame([['Siège', true, 12, true], ['Annexe', false, 0, false]], array_map(
            fn ($f) => [$f['nom'], $f['is_parent'], $f['quantite'], $f['en_stock']], $reply->json('filiales')
        ));
        $this->assertSame($filiale->id, $reply->json('filiales.1.boutique_id'));
    }
}
