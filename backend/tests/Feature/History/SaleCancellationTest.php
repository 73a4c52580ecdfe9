<?php

namespace Tests\Feature\History;

use App\Models\Boutique;
use App\Models\Evenement;
use App\Models\Produit;
use App\Models\User;
use App\Models\Vente;
use Tests\Support\SellsAtTheCounter;
use Tests\TestCase;

class SaleCancellationTest extends TestCase
{
    use SellsAtTheCounter;

    private Boutique $boutique;
    private User $vendeur;
    private Produit $stylo;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->vendeur = $this->staff('vendeur', $this->boutique);
        $this->stylo = $this->product($this->boutique, ['nom' => 'Stylo'], 10, 1000);
    }

    public function test_cancelling_restores_the_whole_stock_once_and_leaves_turnover_and_debts(): void
    {
        $vente = $this->creditSale($this->vendeur, $this->boutique, $this->stylo, 4, 1000);
        $this->assertSame(6.0, $this->stockOf($this->stylo, $this->boutique));

        $this->api('GET', "annulevente/$vente->id", $this->vendeur, $this->boutique)->assertOk()->assertJsonPath('annulee', true);

        $vente->refresh();
        $this->assertSame([Vente::STATUT_ANNULEE, 0.0, 10.0], [$vente->statut, $vente->montant_restant, $this->stockOf($this->stylo, $this->boutique)]);
        $this->assertSame(0, Vente::query()->effective()->count(), 'out of the turnover');
        $this->api('GET', 'clients/aging-balance', $this->vendeur, $this->boutique)->assertJsonPath('total_receivables', 0);
        $event = Evenement::query()->sole();
        $this->assertSame([1000.0, Evenement::ANNULATION], [$event->montant, $event->type]);
        $this->assertEquals(3000, $event->details['creance_annulee']);

        $this->api('GET', "annulevente/$vente->id", $this->vendeur, $this->boutique)
            ->assertStatus(422)->assertJsonPath('error', 'Cette vente est déjà annulée.');
        $this->assertSame(10.0, $this->stockOf($this->stylo, $this->boutique));
    }

    public function test_a_proforma_cannot_be_cancelled(): void
    {
        $proforma = $this->sell($this->vendeur, $this->boutique, [[$this->stylo, 2]], ['is_proforma' => true]);

        $this->api('GET', "annulevente/$proforma->id", $this->vendeur, $this->boutique)->assertStatus(422);
        $this->assertSame([10.0, Vente::STATUT_PROFORMA], [$this->stockOf($this->stylo, $this->boutique), $proforma->refresh()->statut]);
    }

    public function test_a_sale_of_another_boutique_is_not_found(): void
    {
        $other = $this->boutique();
        $theirs = $this->sell($this->staff('vendeur', $other), $other, [[$this->product($other, [], 5), 1]]);

        $this->api('GET', "annulevente/$theirs->id", $this->vendeur, $this->boutique)->assertNotFound();
        $this->api('GET', "historique/$theirs->id", $this->vendeur, $this->boutique)->assertNotFound();
        $this->assertSame(Vente::STATUT_PAYEE, $theirs->refresh()->statut);
    }
}
