<?php

namespace Tests\Feature\History;

use App\Models\Boutique;
use App\Models\Evenement;
use App\Models\MouvementStock;
use App\Models\Produit;
use App\Models\User;
use App\Models\Vente;
use Tests\Support\SellsAtTheCounter;
use Tests\TestCase;

class SaleReturnTest extends TestCase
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
        $this->cahier = $this->product($this->boutique, ['nom' => 'Cahier'], 10, 2000);
    }

    /** The return body the audit dialog sends: every line, with the quantity kept. */
    private function retour(Vente $vente, array $kept, array $fields = []): array
    {
        $vente->load('detailVentes');

        return $fields + ['vente_id' => $vente->id, 'date' => now()->toIso8601String(), 'remise' => $fields['remise'] ?? 0,
            'produits' => $vente->detailVentes->sortBy('id')->values()->map(fn ($l, $i) => [
                'produit' => ['id' => $l->produit_id], 'quantite' => $kept[$i][0] ?? $l->quantite,
                'prix_unitaire' => $l->prix_unitaire, 'remise' => $kept[$i][1] ?? $l->remise,
            ])->all()];
    }

    public function test_a_return_puts_units_back_lowers_the_sale_and_a_second_return_starts_from_there(): void
    {
        $vente = $this->sell($this->vendeur, $this->boutique, [[$this->stylo, 3], [$this->cahier, 1]]);
        $this->assertSame(7.0, $this->stockOf($this->stylo, $this->boutique));

        $this->api('POST', 'retourvente', $this->vendeur, $this->boutique, $this->retour($vente, [[1]]))->assertOk();
        $vente->refresh();
        $this->assertSame([3000.0, 9.0], [$vente->montant_total, $this->stockOf($this->stylo, $this->boutique)]);
        $event = Evenement::query()->where('type', 'retour')->sole();
        $this->assertSame([2000.0, 'especes', $this->vendeur->id], [$event->montant, $event->mode_paiement, $event->user_id]);
        $this->assertSame(2.0, MouvementStock::query()->where('type', 'retour')->sole()->quantite);
        $this->assertSame(3000.0, (float) $vente->facture->montant_total);

        // The second return sees 1 stylo sold: keeping 2 would invent a unit.
        $this->api('POST', 'retourvente', $this->vendeur, $this->boutique, $this->retour($vente, [[2]]))
            ->assertStatus(422)->assertJsonPath('error', 'Quantité conservée supérieure à la quantité vendue (1).');
        $this->api('POST', 'retourvente', $this->vendeur, $this->boutique, $this->retour($vente, [[0], [0]]))->assertOk();
        $this->assertSame([0.0, 10.0, 10.0], [$vente->refresh()->montant_total,
            $this->stockOf($this->stylo, $this->boutique), $this->stockOf($this->cahier, $this->boutique)]);
    }

    public function test_discounts_are_capped_so_the_net_never_goes_below_zero(): void
    {
        $vente = $this->sell($this->vendeur, $this->boutique, [[$this->stylo, 2], [$this->cahier, 1]]);

        $this->api('POST', 'retourvente', $this->vendeur, $this->boutique,
            $this->retour($vente, [[1, 5000], [1, 0]], ['remise' => 99000]))->assertOk();

        $vente->refresh()->load('detailVentes');
        $this->assertSame([0.0, 3000.0], [$vente->montant_total, $vente->remise]);
        $this->assertSame([1000.0, 0.0], $vente->detailVentes->sortBy('id')->pluck('remise')->all());
        $this->assertEquals(4000, Evenement::query()->sole()->details['remboursement']);
    }

    public function test_a_credit_return_lowers_the_debt_to_zero_at_most_and_refunds_the_rest(): void
    {
        // 4 000 sold, 3 000 paid down: returning everything leaves 0 owed and 3 000 to refund.
        $vente = $this->creditSale($this->vendeur, $this->boutique, $this->cahier, 2, 3000);

        $this->api('POST', 'retourvente', $this->vendeur, $this->boutique, $this->retour($vente, [[0]]))->assertOk();

        $vente->refresh();
        $this->assertSame([0.0, 0.0, Vente::STATUT_PAYEE], [$vente->montant_total, $vente->montant_restant, $vente->statut]);
        $details = Evenement::query()->sole()->details;
        $this->assertEquals([1000, 3000], [$details['reduction_creance'], $details['remboursement']]);
    }

    /** @dataProvider refusedSales */
    public function test_returns_of_proformas_and_cancelled_sales_are_refused(string $kind, string $message): void
    {
        $vente = $kind === 'proforma'
            ? $this->sell($this->vendeur, $this->boutique, [[$this->stylo, 2]], ['is_proforma' => true])
            : tap($this->sell($this->vendeur, $this->boutique, [[$this->stylo, 2]]), fn ($v) => $this->api('GET', "annulevente/$v->id", $this->vendeur, $this->boutique)->assertOk());
        $before = $this->stockOf($this->stylo, $this->boutique);

        $this->api('POST', 'retourvente', $this->vendeur, $this->boutique, $this->retour($vente, [[0]]))
            ->assertStatus(422)->assertJsonPath('error', $message);
        $this->assertSame($before, $this->stockOf($this->stylo, $this->boutique));
    }

    public function refusedSales(): array
    {
        return [
            'proforma' => ['proforma', "Une pro-forma ne peut pas faire l'objet d'un retour."],
            'cancelled' => ['cancelled', 'Cette vente est déjà annulée.'],
        ];
    }

    public function test_bad_bodies_are_refused_in_french_and_change_nothing(): void
    {
        $vente = $this->sell($this->vendeur, $this->boutique, [[$this->stylo, 3]]);
        $cases = [
            ['quantite' => -1],
            ['quantite' => 'beaucoup'],
            ['quantite' => 1.23456],
            ['remise' => -5],
            ['prix_unitaire' => 1e13],
        ];
        foreach ($cases as $override) {
            $body = $this->retour($vente, []);
            $body['produits'][0] = $override + $body['produits'][0];
            $this->api('POST', 'retourvente', $this->vendeur, $this->boutique, $body)->assertStatus(422);
        }
        $this->api('POST', 'retourvente', $this->vendeur, $this->boutique, ['vente_id' => 'abc', 'produits' => []])->assertStatus(422);
        $this->assertSame(7.0, $this->stockOf($this->stylo, $this->boutique));
        $this->assertSame(3000.0, $vente->refresh()->montant_total);
    }

    public function test_an_accountant_may_read_the_journal_but_not_correct_a_sale(): void
    {
        $vente = $this->sell($this->vendeur, $this->boutique, [[$this->stylo, 3]]);
        $comptable = $this->staff('comptable', $this->boutique);

        $this->api('GET', 'historique', $comptable, $this->boutique)->assertOk()->assertJsonPath('0.detail_ventes.0.produit.nom', 'Stylo');
        $this->api('GET', "historique/$vente->id", $comptable, $this->boutique)->assertOk()->assertJsonPath('0.id', $vente->id);
        $this->api('POST', 'retourvente', $comptable, $this->boutique, $this->retour($vente, [[0]]))->assertForbidden();
        $this->api('GET', "annulevente/$vente->id", $comptable, $this->boutique)->assertForbidden();
    }
}
