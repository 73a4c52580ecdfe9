<?php

namespace Tests\Feature\Credit;

use App\Models\Boutique;
use App\Models\User;
use App\Models\Vente;
use Illuminate\Support\Carbon;
use Tests\Support\SellsAtTheCounter;
use Tests\TestCase;

class AgedBalanceTest extends TestCase
{
    use SellsAtTheCounter;

    private Boutique $boutique;
    private User $vendeur;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique('default', ['indicatif_pays' => '225']);
        $this->vendeur = $this->staff('vendeur', $this->boutique);
    }

    private function creditDaysAgo(int $days, float $restant, string $client, string $phone = '76 12 34 56'): Vente
    {
        $produit = $this->product($this->boutique, [], 5, $restant + 1000);
        $vente = $this->sell($this->vendeur, $this->boutique, [[$produit, 1]], [
            'type_paiement' => 'credit', 'moyen_paiement' => 'credit', 'montant_avance' => 1000, 'client_nom' => $client, 'client_numero' => $phone,
        ]);
        $vente->update(['date_vente' => Carbon::now()->subDays($days)]);

        return $vente;
    }

    public function test_buckets_customers_and_total_all_sum_the_remaining_balances(): void
    {
        $this->creditDaysAgo(29, 10000, 'Awa Diallo');
        $this->creditDaysAgo(30, 20000, 'Awa Diallo');
        $this->creditDaysAgo(61, 40000, 'Awa Diallo');
        $this->creditDaysAgo(60, 5000, 'Issa Coulibaly', '+225 07 07 07 07 07');
        $cancelled = $this->creditDaysAgo(5, 99000, 'Issa Coulibaly');
        $this->api('GET', "annulevente/$cancelled->id", $this->vendeur, $this->boutique)->assertOk();
        $other = $this->boutique();
        $this->creditSale($this->staff('vendeur', $other), $other, $this->product($other, [], 3, 7000), 1, 0);

        $aging = $this->api('GET', 'clients/aging-balance', $this->vendeur, $this->boutique)->assertOk()->json();

        $this->assertEquals([75000, 10000, 25000, 40000, 2], [$aging['total_receivables'], $aging['total_current'],
            $aging['total_30_60'], $aging['total_over_60'], $aging['debtors_count']]);
        $this->assertEquals($aging['total_receivables'], array_sum(array_column($aging['debtors'], 'total_dette')));
        $this->assertEquals($aging['total_receivables'],
            Vente::query()->ofBoutique($this->boutique)->outstanding()->sum('montant_restant'));
        [$awa, $issa] = $aging['debtors'];
        $this->assertEquals(['Awa Diallo', 70000, 10000, 20000, 40000, 61, 3, '22576123456'],
            [$awa['nom'], $awa['total_dette'], $awa['current'], $awa['days30_60'], $awa['over60'], $awa['max_days'], $awa['ventes_count'], $awa['clean_tel']]);
        $this->assertSame(['2250707070707', 1], [$issa['clean_tel'], $issa['ventes_count']]);
        $this->assertSame("40\u{202F}000 FCFA", $awa['factures'][0]['montant_formate']);
    }

    public function test_an_empty_boutique_answers_zeros(): void
    {
        $this->api('GET', 'clients/aging-balance', $this->vendeur, $this->boutique)->assertOk()
            ->assertJson(['total_receivables' => 0, 'total_current' => 0, 'total_30_60' => 0, 'total_over_60' => 0, 'debtors_count' => 0, 'debtors' => []]);
    }
}
