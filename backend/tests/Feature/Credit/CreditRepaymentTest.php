<?php

namespace Tests\Feature\Credit;

use App\Models\Boutique;
use App\Models\Evenement;
use App\Models\PaiementCredit;
use App\Models\Produit;
use App\Models\User;
use App\Models\Vente;
use App\Services\Credit\CreditRepayment;
use Illuminate\Validation\ValidationException;
use Tests\Support\SellsAtTheCounter;
use Tests\TestCase;

class CreditRepaymentTest extends TestCase
{
    use SellsAtTheCounter;

    private Boutique $boutique;
    private User $vendeur;
    private Produit $frigo;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->vendeur = $this->staff('vendeur', $this->boutique);
        $this->frigo = $this->product($this->boutique, ['nom' => 'Réfrigérateur'], 5, 50000);
    }

    private function pay(Vente $vente, mixed $montant, array $fields = [])
    {
        return $this->api('POST', 'credits/payments', $this->vendeur, $this->boutique, $fields + [
            'vente_id' => $vente->id, 'montant' => $montant, 'date_paiement' => '2026-03-06', 'mode_paiement' => 'Mobile Money', 'notes' => 'Wave 123',
        ]);
    }

    public function test_repayments_settle_a_credit_and_never_overpay(): void
    {
        $vente = $this->creditSale($this->vendeur, $this->boutique, $this->frigo, 1, 10000);

        $this->pay($vente, 15000)->assertCreated()->assertJsonPath('montant_restant', 25000);
        $this->pay($vente, 25001)->assertStatus(422)->assertJsonPath('error', "Le versement ne peut pas dépasser le solde restant (25\u{202F}000 F)");
        $this->pay($vente, 25000)->assertCreated()->assertJsonPath('montant_restant', 0);
        $this->pay($vente, 1)->assertStatus(422)->assertJsonPath('error', 'Cette vente à crédit est déjà soldée.');

        $vente->refresh();
        $paid = PaiementCredit::query()->where('vente_id', $vente->id)->sum('montant');
        $this->assertEquals($vente->montant_total - $vente->montant_restant, $vente->montant_avance + $paid);
        $this->assertSame(Vente::STATUT_PAYEE, $vente->statut);
        $events = Evenement::query()->where('type', 'versement')->orderBy('id')->get();
        $this->assertSame([15000.0, 25000.0], $events->pluck('montant')->all());
        $this->assertSame(['Mobile Money', $this->vendeur->id, $vente->id], [$events[0]->mode_paiement, $events[0]->user_id, $events[0]->vente_id]);

        $dossier = $this->api('GET', "credits/statement/$vente->id", $this->vendeur, $this->boutique)->assertOk();
        $dossier->assertJsonPath('paiements_credit.0.montant', 15000)->assertJsonPath('paiements_credit.0.date_paiement', '2026-03-06')
            ->assertJsonPath('paiements_credit.0.user.name', $this->vendeur->name)->assertJsonPath('boutique.nom', $this->boutique->nom);
        $this->api('GET', "credits/statement/$vente->id/history", $this->vendeur, $this->boutique)
            ->assertOk()->assertJsonPath('0.type', 'vente')->assertJsonPath('0.quantite', 1);
    }

    public function test_the_balance_is_read_again_under_the_lock_so_a_stale_reading_cannot_overpay(): void
    {
        $vente = $this->creditSale($this->vendeur, $this->boutique, $this->frigo, 1, 10000);
        $stale = Vente::query()->findOrFail($vente->id); // 40 000 owed as a second cashier read it
        $this->pay($vente, 30000)->assertCreated();

        try {
            app(CreditRepayment::class)->record($stale, ['montant' => 20000], $this->vendeur);
            $this->fail('a repayment above what remains was accepted');
        } catch (ValidationException) {
        }
        $this->assertSame(10000.0, $vente->refresh()->montant_restant);
        $this->assertEquals(30000, PaiementCredit::query()->sum('montant'));
    }

    /** @dataProvider badPayments */
    public function test_bad_payments_are_refused_and_change_nothing(mixed $montant, array $fields): void
    {
        $vente = $this->creditSale($this->vendeur, $this->boutique, $this->frigo, 1, 10000);

        $this->pay($vente, $montant, $fields)->assertStatus(422);

        $this->assertSame(40000.0, $vente->refresh()->montant_restant);
        $this->assertSame(0, PaiementCredit::query()->count());
    }

    public function badPayments(): array
    {
        return [
            'zero' => [0, []],
            'negative' => [-500, []],
            'text' => ['mille', []],
            'above 10^12' => [1e13, []],
            'unknown mode' => [1000, ['mode_paiement' => 'Bitcoin']],
            'bad date' => [1000, ['date_paiement' => '06/03/2026']],
        ];
    }

    public function test_only_an_open_credit_sale_takes_repayments(): void
    {
        $paid = $this->sell($this->vendeur, $this->boutique, [[$this->frigo, 1]]);
        $this->pay($paid, 100)->assertStatus(422)->assertJsonPath('error', "Cette vente n'est pas une vente à crédit en cours.");

        $other = $this->boutique();
        $theirs = $this->creditSale($this->staff('vendeur', $other), $other, $this->product($other, [], 3, 5000), 1, 0);
        $this->pay($theirs, 100)->assertNotFound();
        $this->assertSame(5000.0, $theirs->refresh()->montant_restant);
    }

    public function test_the_credit_list_holds_only_what_is_still_owed(): void
    {
        $open = $this->creditSale($this->vendeur, $this->boutique, $this->frigo, 1, 10000);
        $settled = $this->creditSale($this->vendeur, $this->boutique, $this->frigo, 1, 50000);
        $this->sell($this->vendeur, $this->boutique, [[$this->frigo, 1]]);

        $this->api('GET', 'credits', $this->vendeur, $this->boutique)->assertOk()->assertJsonCount(1)
            ->assertJsonPath('0.id', $open->id)->assertJsonPath('0.client.nom', 'Moussa Keïta')
            ->assertJsonPath('0.montant_avance', 10000)->assertJsonPath('0.montant_restant', 40000);
        $this->assertSame(Vente::STATUT_PAYEE, $settled->statut);
    }
}
