<?php

namespace Tests\Feature\History;

use App\Models\Boutique;
use App\Models\Evenement;
use App\Models\Facture;
use App\Models\Produit;
use App\Models\User;
use App\Models\Vente;
use Tests\Support\SellsAtTheCounter;
use Tests\TestCase;

class ProformaConversionTest extends TestCase
{
    use SellsAtTheCounter;

    private Boutique $boutique;
    private User $vendeur;
    private Produit $stylo;
    private Produit $cahier;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->vendeur = $this->staff('vendeur', $this->boutique);
        $this->stylo = $this->product($this->boutique, ['nom' => 'Stylo'], 10, 1000);
        $this->cahier = $this->product($this->boutique, ['nom' => 'Cahier'], 1, 2000);
    }

    private function proforma(float $cahiers = 1): Vente
    {
        return $this->sell($this->vendeur, $this->boutique, [[$this->stylo, 8], [$this->cahier, $cahiers]], ['is_proforma' => true]);
    }

    public function test_a_proforma_never_moves_stock_and_converts_once_into_an_invoiced_sale(): void
    {
        $proforma = $this->proforma();
        $this->assertSame([10.0, 1.0], [$this->stockOf($this->stylo, $this->boutique), $this->stockOf($this->cahier, $this->boutique)]);
        $this->api('GET', 'proformas', $this->vendeur, $this->boutique)->assertOk()->assertJsonCount(1)->assertJsonPath('0.montant_total', 10000);

        $this->api('POST', "proformas/$proforma->id/convert", $this->vendeur, $this->boutique,
            ['type_paiement' => 'contant', 'moyen_paiement' => 'especes', 'montant_recu' => 8000, 'montant_avance' => 0])
            ->assertStatus(422)->assertJsonPath('error', 'Le montant reçu est inférieur au montant total de la vente');
        $this->assertSame(10.0, $this->stockOf($this->stylo, $this->boutique));

        $this->api('POST', "proformas/$proforma->id/convert", $this->vendeur, $this->boutique,
            ['type_paiement' => 'contant', 'moyen_paiement' => 'om', 'montant_recu' => 12000, 'monnaie_rendue' => 2000, 'montant_avance' => 0])
            ->assertOk()->assertJson(['venteID' => $proforma->id, 'factID' => $proforma->id, 'monnaie_rendue' => 2000]);

        $vente = $proforma->refresh();
        $this->assertSame([false, 'orange_money', Vente::STATUT_PAYEE], [$vente->is_proforma, $vente->moyen_paiement, $vente->statut]);
        $this->assertSame([2.0, 0.0], [$this->stockOf($this->stylo, $this->boutique), $this->stockOf($this->cahier, $this->boutique)]);
        $this->assertSame(1, Facture::query()->where('vente_id', $vente->id)->count());
        $this->assertSame([10000.0, 'orange_money'], [Evenement::query()->sole()->montant, Evenement::query()->sole()->mode_paiement]);
        $this->api('GET', 'proformas', $this->vendeur, $this->boutique)->assertJsonCount(0);

        $this->api('POST', "proformas/$proforma->id/convert", $this->vendeur, $this->boutique, ['type_paiement' => 'contant', 'montant_recu' => 12000])
            ->assertStatus(422)->assertJsonPath('error', 'Cette pro-forma a déjà été convertie en vente.');
        $this->assertSame(2.0, $this->stockOf($this->stylo, $this->boutique));
    }

    public function test_a_short_line_refuses_the_whole_conversion(): void
    {
        $proforma = $this->proforma(2);

        $this->api('POST', "proformas/$proforma->id/convert", $this->vendeur, $this->boutique, ['type_paiement' => 'contant', 'montant_recu' => 12000])
            ->assertStatus(422);

        $this->assertSame([10.0, 1.0], [$this->stockOf($this->stylo, $this->boutique), $this->stockOf($this->cahier, $this->boutique)]);
        $this->assertTrue($proforma->refresh()->is_proforma);
        $this->assertSame(0, Facture::query()->count() + Evenement::query()->count());
    }

    public function test_a_credit_conversion_keeps_the_down_payment_and_owes_the_rest(): void
    {
        $proforma = $this->proforma();

        $this->api('POST', "proformas/$proforma->id/convert", $this->vendeur, $this->boutique,
            ['type_paiement' => 'credit', 'moyen_paiement' => 'credit', 'montant_avance' => 11000, 'montant_recu' => 11000])
            ->assertStatus(422)->assertJsonPath('error', "L'avance ne peut pas dépasser le montant total");
        $this->api('POST', "proformas/$proforma->id/convert", $this->vendeur, $this->boutique,
            ['type_paiement' => 'credit', 'moyen_paiement' => 'credit', 'montant_avance' => 3000, 'montant_recu' => 3000])->assertOk();

        $vente = $proforma->refresh();
        $this->assertSame([Vente::STATUT_CREDIT, 3000.0, 7000.0], [$vente->statut, $vente->montant_avance, $vente->montant_restant]);
        $this->api('GET', 'credits', $this->vendeur, $this->boutique)->assertJsonPath('0.id', $vente->id);
    }
}
