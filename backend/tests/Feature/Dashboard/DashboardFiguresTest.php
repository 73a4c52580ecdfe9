<?php

namespace Tests\Feature\Dashboard;

use App\Models\DetailVente;
use App\Models\Vente;
use Illuminate\Support\Carbon;
use Tests\TestCase;

class DashboardFiguresTest extends TestCase
{
    public function test_the_dashboard_the_report_and_the_closing_count_the_same_sales_for_a_day(): void
    {
        $this->travelTo(Carbon::parse('2026-03-10 19:00:00'));
        $boutique = $this->boutique();
        $this->invoicedSale($boutique, null, 12000, 0, ['date_vente' => '2026-03-10 09:30:00']);
        $this->invoicedSale($boutique, null, 3000, 0, ['date_vente' => '2026-03-10 21:15:00', 'moyen_paiement' => 'wave']);
        $this->invoicedSale($boutique, null, 500, 0, ['date_vente' => '2026-03-10 10:00:00', 'is_proforma' => true]);
        $this->invoicedSale($boutique, null, 700, 0, ['date_vente' => '2026-03-10 10:00:00', 'statut' => Vente::STATUT_ANNULEE]);
        $this->invoicedSale($boutique, null, 900, 0, ['date_vente' => '2026-03-11 00:00:00']);
        $this->invoicedSale($boutique, null, 800, 0, ['date_vente' => '2026-02-28 08:00:00']);

        $day = $this->api('GET', 'ventesparjour/2026/3/10', $this->owner(), $boutique)->assertOk()->json('0');
        $this->assertSame([2, 15000], [$day['nombre'], $day['total']]);
        $this->assertSame('08:00', $day['chart_labels'][0]);
        $this->assertSame('21:00', end($day['chart_labels']), 'a sale after the last default hour widens the chart');
        $this->assertEquals(12000, $day['chart_montant'][array_search('09:00', $day['chart_labels'])]);
        $this->assertSame(1, $day['chart_nombre'][array_search('21:00', $day['chart_labels'])]);

        $report = $this->api('POST', 'rapports/generer', $this->owner(), $boutique, ['date' => '2026-03-10'])->json('report');
        $status = $this->api('GET', 'caisse/session-status?date=2026-03-10', $this->owner(), $boutique)->json('synthese_financiere');
        $this->assertEquals([2, 15000], [$report['nombre_ventes'], $report['total_ventes']]);
        $this->assertEquals([2, 15000], [$status['nombre_ventes'], $status['ventes_net']]);

        $month = $this->api('GET', 'ventesparmois/2026/3', $this->owner(), $boutique)->json('0');
        $this->assertSame([3, 15900], [$month['nombre'], $month['total']]);
        $this->assertCount(31, $month['chart_labels']);
        $this->assertEquals(900, $month['chart_montant'][10]);

        $year = $this->api('GET', 'ventesparannee/2026', $this->owner(), $boutique)->json('0');
        $this->assertSame([4, 16700], [$year['nombre'], $year['total']]);
        $this->assertSame(['Jan', 'Fév', 'Mar', 'Avr', 'Mai', 'Juin', 'Juil', 'Août', 'Sep', 'Oct', 'Nov', 'Déc'], $year['chart_labels']);
        $this->assertEquals([0, 800, 15900], array_slice($year['chart_montant'], 0, 3));

        // a day without sales still answers its labels, at zero
        $empty = $this->api('GET', 'ventesparjour/2026/3/1', $this->owner(), $boutique)->json('0');
        $this->assertSame([0, 0], [$empty['nombre'], $empty['total']]);
        $this->assertSame(array_fill(0, 13, 0), $empty['chart_nombre']);
    }

    public function test_impossible_dates_are_refused_in_french(): void
    {
        $boutique = $this->boutique();
        foreach (['ventesparjour/2025/2/29', 'ventesparjour/2026/13/1', 'ventesparjour/2026/4/31', 'ventesparmois/2026/13', 'ventesparannee/1900', 'ventesparannee/99999'] as $uri) {
            $this->api('GET', $uri, $this->owner(), $boutique)->assertJsonValidationErrors('date');
        }
        $this->api('GET', 'ventesparjour/2024/2/29', $this->owner(), $boutique)->assertOk();
    }

    public function test_recent_lines_summary_and_a_boutiques_figures(): void
    {
        $boutique = $this->boutique();
        $produit = $this->product($boutique, ['nom' => 'Sucre']);
        foreach ([[false, Vente::STATUT_PAYEE, 2], [true, Vente::STATUT_PROFORMA, 5], [false, Vente::STATUT_ANNULEE, 7], [false, Vente::STATUT_PAYEE, 3]] as [$proforma, $statut, $qte]) {
            $vente = $this->invoicedSale($boutique, null, 1000 * $qte, 0, ['is_proforma' => $proforma, 'statut' => $statut]);
            DetailVente::query()->create(['vente_id' => $vente->id, 'boutique_id' => $boutique->id, 'produit_id' => $produit->id,
                'quantite' => $qte, 'prix_unitaire' => 1000, 'montant' => 1000 * $qte, 'montant_total' => 1000 * $qte, 'montant_paye' => 1000 * $qte]);
        }

        $lines = $this->api('GET', 'recentvente', $this->owner(), $boutique)->assertOk()->json();
        $this->assertSame([3, 2], array_map(fn ($l) => (int) $l['quantite'], $lines), 'newest first, no proforma, no cancelled sale');
        $this->assertSame('Sucre', $lines[0]['produit']['nom']);
        $this->assertSame('Général', $lines[0]['produit']['categorie']['nom']);

        $this->api('POST', 'anneeVente', $this->owner(), $boutique, ['annee' => 2025])->assertCreated();
        $this->api('GET', 'summary', $this->owner(), $boutique)->assertOk()
            ->assertJson(['produit_count' => 1, 'categorie_count' => 0, 'total_stock' => 10000, 'annee_active' => 2025]);

        $this->staff('vendeur', $boutique);
        $this->api('GET', "boutiques/$boutique->id/stats", $this->owner(), $this->boutique())->assertOk()->assertJson([
            'boutique' => ['id' => $boutique->id, 'nom' => $boutique->nom],
            'stats' => ['sales_count' => 2, 'total_revenue' => 5000, 'users_count' => 1,
                'top_products' => [['produit' => ['nom' => 'Sucre'], 'total_qty' => 5, 'total_amount' => 5000]]],
        ]);
        $this->api('GET', "boutiques/$boutique->id/stats", $this->staff('gestionnaire', $boutique), $boutique)->assertForbidden();
        $stranger = $this->createOwner('autre@test.local');
        $this->api('GET', "boutiques/$boutique->id/stats", $stranger, $this->boutique('default', [], $stranger))->assertNotFound();
    }
}
