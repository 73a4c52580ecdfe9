<?php

namespace Tests\Feature\Natures;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\User;
use App\Models\Vente;
use App\Models\VenteImei;
use Tests\TestCase;

class SaleImeiTest extends TestCase
{
    private Boutique $shop;
    private User $seller;
    private Produit $phone;

    protected function setUp(): void
    {
        parent::setUp();
        $this->shop = $this->boutique('telephonie');
        $this->seller = $this->staff('vendeur', $this->shop);
        $this->phone = $this->product($this->shop, ['nom' => 'Galaxy A15', 'config' => ['marque' => 'Samsung', 'modele' => 'A15', 'etat' => 'Neuf']], 5, 110000);
    }

    private function sell(array $imeis, ?Boutique $shop = null, ?Produit $phone = null): \Illuminate\Testing\TestResponse
    {
        $phone ??= $this->phone;
        $shop ??= $this->shop;

        return $this->api('POST', 'ventes', $shop->is($this->shop) ? $this->seller : $this->staff('vendeur', $shop), $shop, [
            'produits' => [['produits' => ['id' => $phone->id], 'prix' => 110000, 'prix_vendu' => 110000, 'quantite' => count($imeis), 'imeis' => $imeis]],
            'client_nom' => 'ANONYME', 'type_paiement' => 'contant', 'remise' => 0, 'montant_avance' => 0, 'is_proforma' => false,
        ]);
    }

    public function test_each_unit_sold_keeps_its_imei_trimmed(): void
    {
        $reply = $this->sell([' 356789104563210 ', '356789104563228'])->assertCreated();

        $this->assertEqualsCanonicalizing(['356789104563210', '356789104563228'],
            VenteImei::query()->where('vente_id', $reply->json('venteID'))->pluck('imei')->all());
    }

    /** @return array<string, array{list<string>, string}> */
    public static function refusedImeis(): array
    {
        return [
            'the same IMEI twice in one sale' => [['111', ' 111'], 'produits.0.imeis.1'],
            'fewer IMEIs than units' => [['111', '222'], 'produits.0.imeis'],
        ];
    }

    /** @dataProvider refusedImeis */
    public function test_a_sale_whose_imeis_do_not_match_its_units_is_refused(array $imeis, string $field): void
    {
        $body = ['produits' => [['produits' => ['id' => $this->phone->id], 'quantite' => $field === 'produits.0.imeis' ? 3 : 2, 'imeis' => $imeis]], 'type_paiement' => 'contant'];

        $this->api('POST', 'ventes', $this->seller, $this->shop, $body)->assertStatus(422)->assertJsonValidationErrors($field);
        $this->assertSame(0, Vente::query()->count());
    }

    public function test_an_imei_is_sold_once_in_the_network_until_its_sale_is_cancelled(): void
    {
        $first = $this->sell(['356789104563210'])->assertCreated();
        $sister = $this->boutique('telephonie');
        $sisterPhone = $this->product($sister, ['nom' => 'Galaxy A15'], 5, 110000);

        $this->sell(['356789104563210'])->assertStatus(422)
            ->assertJsonFragment(['L\'IMEI 356789104563210 a déjà été vendu (vente #'.$first->json('venteID').').']);
        $this->sell(['356789104563210'], $sister, $sisterPhone)->assertStatus(422);
        $this->assertSame(4.0, (float) $this->phone->stocks()->value('quantite'));

        Vente::query()->whereKey($first->json('venteID'))->update(['statut' => Vente::STATUT_ANNULEE]);
        $this->sell(['356789104563210'])->assertCreated();
    }
}
