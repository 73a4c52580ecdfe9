<?php

namespace Tests\Feature\Accounting;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\User;
use Illuminate\Support\Carbon;
use Tests\TestCase;

/** Turnover and margins, the invoice archive and the stock-movement journal. */
class TurnoverViewsTest extends TestCase
{
    private Boutique $boutique;
    private User $gestionnaire;
    private Produit $stylo;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->gestionnaire = $this->staff('gestionnaire', $this->boutique, ['can_view_ca' => true, 'can_view_margins' => true, 'can_reappro' => true]);
        $this->stylo = $this->product($this->boutique, ['nom' => 'Stylo', 'reference' => 'STY-1'], 50, 1000);
        Carbon::setTestNow('2026-05-10 10:00:00');
        $this->sell(3, '2026-02-14 09:00:00');
        $this->sell(2, '2026-05-10 09:00:00');
    }

    protected function tearDown(): void
    {
        Carbon::setTestNow();
        parent::tearDown();
    }

    public function test_turnover_per_month_with_margins_for_those_who_may_see_them_only(): void
    {
        $reply = $this->api('GET', 'chiffre?annee=2026', $this->gestionnaire, $this->boutique)->assertOk()->json();
        $this->assertSame([2, 5], array_column($reply['par_mois'], 'mois_num'));
        $this->assertEquals([3000, 2000], array_column($reply['par_mois'], 'ca'));
        $this->assertEquals([2100, 1400], array_column($reply['par_mois'], 'cout_achat'));
        $this->assertEquals(['total_ca' => 5000, 'total_qtv' => 5, 'total_benefice' => 1500, 'total_cout_achat' => 3500, 'taux_marge' => 30], $reply['annual_stats']);
        $this->assertCount(12, $reply['mois_global']);

        $quarter = $this->api('GET', 'chiffre?annee=2026&date_debut=2026-04-01&date_fin=2026-06-30', $this->gestionnaire, $this->boutique)->json();
        $this->assertEquals(2000, $quarter['annual_stats']['total_ca']);
        $this->assertEquals(3000, $quarter['mois_global'][1]['ca'], 'the chart keeps the whole year');
        $this->assertEquals(3000, $this->api('GET', 'chiffre?annee=2026&mois=2', $this->gestionnaire, $this->boutique)->json('annual_stats.total_ca'));

        $comptable = $this->staff('comptable', $this->boutique);
        $hidden = $this->api('GET', 'chiffre?annee=2026', $comptable, $this->boutique)->assertOk();
        $this->assertSame(['total_ca', 'total_qtv'], array_keys($hidden->json('annual_stats')));
        $this->assertStringNotContainsString('cout_achat', $hidden->getContent());
        $this->assertStringNotContainsString('benefice', $hidden->getContent());

        $this->api('GET', 'chiffre?annee=2026', $this->staff('vendeur', $this->boutique), $this->boutique)->assertForbidden();
        $this->api('GET', 'chiffre?annee=douze', $this->gestionnaire, $this->boutique)->assertStatus(422);
        $this->api('GET', 'chiffre?annee=2026&mois=13', $this->gestionnaire, $this->boutique)->assertStatus(422);
    }

    public function test_the_invoice_archive_lists_a_year_s_invoices_newest_first(): void
    {
        $all = $this->api('GET', 'facturations', $this->gestionnaire, $this->boutique)->assertOk()->json();
        $this->assertCount(2, $all);
        $this->assertSame(['idFacture', 'dateVente', 'nomClient', 'telClient', 'quantite', 'montant', 'statut'], array_keys($all[0]));
        $this->assertEquals([2000, 'Payée', 2], [$all[0]['montant'], $all[0]['statut'], $all[0]['quantite']]);
        $this->assertCount(2, $this->api('GET', 'facturations/2026', $this->gestionnaire, $this->boutique)->json());
        $this->assertSame([], $this->api('GET', 'facturations/2025', $this->gestionnaire, $this->boutique)->json());
    }

    public function test_the_stock_journal_groups_sales_and_returns_and_gives_each_movement_its_direction(): void
    {
        $this->api('POST', 'stocks/adjustment', $this->gestionnaire, $this->boutique,
            ['produit_id' => $this->stylo->id, 'quantite_physique' => 40, 'motif' => 'Casse / Avarie'])->assertOk();
        $this->api('POST', 'reappro', $this->gestionnaire, $this->boutique, ['produits' => [['produit_id' => $this->stylo->id, 'quantite' => 5]]])->assertOk();

        $reply = $this->api('GET', 'inventaires/2026-05-01/2026-05-31', $this->gestionnaire, $this->boutique)->assertOk()->json();
        $groups = array_values(array_filter($reply['items'], fn ($i) => $i['isGroup'] ?? false));
        $this->assertCount(1, $groups);
        $this->assertSame([false, 2.0], [$groups[0]['isReturn'], (float) $groups[0]['totalQuantite']]);
        $singles = array_column(array_filter($reply['items'], fn ($i) => isset($i['type'])), 'type');
        sort($singles);
        $this->assertSame(['ajout', 'retrait'], $singles);
        $this->assertEquals(5 + 0, $reply['stats']['totalEntrees']);
        $this->assertEquals(2 + 5, $reply['stats']['totalSorties'], 'the sale and the adjustment from 45 to 40');
        $this->assertEquals(2000, $reply['stats']['valeurVenteSortante']);
        $this->assertEquals(600, $reply['stats']['beneficeTheorique']);
        $this->assertSame($this->boutique->id, $reply['boutique']['id']);

        $this->assertCount(4, $this->api('GET', 'inventaires', $this->gestionnaire, $this->boutique)->json('items'), 'both sales without dates');
        $this->api('GET', 'inventaires/2026-05-31/2026-05-01', $this->gestionnaire, $this->boutique)->assertStatus(422);
        $this->api('GET', 'inventaires/2026-02-30/2026-05-01', $this->gestionnaire, $this->boutique)->assertStatus(422);
        $this->api('GET', 'inventaires', $this->staff('vendeur', $this->boutique), $this->boutique)->assertForbidden();
    }

    private function sell(int $quantite, string $date): void
    {
        $this->api('POST', 'ventes', $this->gestionnaire, $this->boutique, ['type_paiement' => 'contant', 'moyen_paiement' => 'especes',
            'montant_recu' => 1000 * $quantite, 'date' => $date, 'produits' => [['produits' => ['id' => $this->stylo->id], 'quantite' => $quantite]]])
            ->assertSuccessful();
    }
}
