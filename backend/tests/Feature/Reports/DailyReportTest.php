<?php

namespace Tests\Feature\Reports;

use App\Models\Depense;
use Illuminate\Support\Carbon;
use Tests\TestCase;

class DailyReportTest extends TestCase
{
    public function test_a_report_is_rebuilt_until_its_day_is_closed_then_keeps_its_figures(): void
    {
        $this->travelTo(Carbon::parse('2026-03-10 19:00:00'));
        $boutique = $this->boutique();
        $this->invoicedSale($boutique, null, 10000, 0, ['date_vente' => '2026-03-09 10:00:00']);
        Depense::query()->create(['boutique_id' => $boutique->id, 'type' => 'transport', 'montant' => 2500, 'mode_paiement' => 'wave', 'date' => '2026-03-09']);

        $report = $this->api('POST', 'rapports/generer', $this->owner(), $boutique, ['date' => '2026-03-09'])->assertOk()
            ->assertJson(['message' => 'Rapport généré avec succès.', 'report' => [
                'date' => '2026-03-09', 'total_ventes' => 10000, 'total_depenses' => 2500, 'benefice_net' => 7500,
                'nombre_ventes' => 1, 'nombre_depenses' => 1, 'statut_cloture' => 'ouvert', 'total_especes_physique' => null,
                'boutique' => ['nom' => $boutique->nom, 'devise' => 'FCFA'],
            ]])->json('report');

        // an open day follows what was recorded since
        $this->invoicedSale($boutique, null, 5000, 0, ['date_vente' => '2026-03-09 18:00:00']);
        $this->api('POST', 'rapports/generer', $this->owner(), $boutique, ['date' => '2026-03-09'])
            ->assertJson(['report' => ['id' => $report['id'], 'total_ventes' => 15000, 'benefice_net' => 12500]]);

        // once closed, rebuilding keeps the closed figures
        $this->api('POST', 'caisse/cloturer', $this->owner(), $boutique, ['date' => '2026-03-09', 'billetage' => ['10000' => 1, '5000' => 1]])->assertCreated();
        $this->invoicedSale($boutique, null, 7000, 0, ['date_vente' => '2026-03-09 20:00:00']);
        $this->api('POST', 'rapports/generer', $this->owner(), $boutique, ['date' => '2026-03-09'])
            ->assertJson(['report' => ['id' => $report['id'], 'total_ventes' => 15000, 'statut_cloture' => 'cloture', 'total_especes_physique' => 15000, 'ecart_caisse' => 0]]);

        $this->api('POST', 'rapports/generer', $this->owner(), $boutique, ['date' => '2026-03-11'])->assertStatus(422)
            ->assertJsonPath('errors.date.0', "Le rapport d'une journée future ne peut pas être généré.");
        $this->api('POST', 'rapports/generer', $this->owner(), $boutique, ['date' => 'hier'])->assertStatus(422);
    }

    public function test_the_list_pages_filters_and_stays_in_its_boutique(): void
    {
        $this->travelTo(Carbon::parse('2026-03-31 19:00:00'));
        $boutique = $this->boutique();
        for ($day = 1; $day <= 20; $day++) {
            $this->api('POST', 'rapports/generer', $this->owner(), $boutique, ['date' => sprintf('2026-03-%02d', $day)])->assertOk();
        }
        $this->api('POST', 'rapports/generer', $this->owner(), $this->boutique(), ['date' => '2026-03-05'])->assertOk();

        $page = $this->api('GET', 'rapports?page=2', $this->owner(), $boutique)->assertOk()
            ->assertJson(['current_page' => 2, 'last_page' => 2, 'per_page' => 15, 'total' => 20]);
        $this->assertSame(['2026-03-05', '2026-03-04', '2026-03-03', '2026-03-02', '2026-03-01'], array_column($page->json('data'), 'date'));
        $filtered = $this->api('GET', 'rapports?start_date=2026-03-04&end_date=2026-03-06', $this->owner(), $boutique)->json('data');
        $this->assertSame(['2026-03-06', '2026-03-05', '2026-03-04'], array_column($filtered, 'date'));
        $this->api('GET', 'rapports?start_date=demain', $this->owner(), $boutique)->assertStatus(422);

        $this->api('GET', 'rapports', $this->staff('vendeur', $boutique), $boutique)->assertForbidden();
        $this->api('POST', 'rapports/generer', $this->staff('comptable', $boutique), $boutique, ['date' => '2026-03-01'])->assertForbidden();
    }

    public function test_pdf_and_whatsapp_of_a_report(): void
    {
        $this->travelTo(Carbon::parse('2026-03-10 19:00:00'));
        $boutique = $this->boutique();
        $this->invoicedSale($boutique, null, 10000, 0, ['date_vente' => '2026-03-10 10:00:00']);
        Depense::query()->create(['boutique_id' => $boutique->id, 'type' => 'loyer', 'montant' => 2000, 'mode_paiement' => 'especes', 'date' => '2026-03-10']);
        $id = $this->api('POST', 'caisse/cloturer', $this->owner(), $boutique, ['date' => '2026-03-10', 'fond_de_caisse' => 1000, 'billetage' => ['5000' => 1]])
            ->json('report.id');

        $cashier = $this->staff('vendeur', $boutique);
        $pdf = $this->api('GET', "rapports/$id/download", $cashier, $boutique)->assertOk()->assertHeader('Content-Type', 'application/pdf');
        $this->assertStringStartsWith('%PDF', $pdf->getContent());
        $this->assertStringContainsString('rapport-2026-03-10.pdf', $pdf->headers->get('Content-Disposition'));
        $this->api('POST', 'pdf/generate', $this->owner(), $boutique, ['type' => 'rapport', 'id' => $id])->assertOk();
        $this->api('POST', 'pdf/generate', $this->staff('comptable', $boutique), $boutique, ['type' => 'rapport', 'id' => $id])->assertForbidden();
        $this->api('GET', "rapports/$id/download", $this->owner(), $this->boutique())->assertNotFound();

        $reply = $this->api('POST', "rapports/$id/whatsapp", $this->owner(), $boutique, [])->assertOk();
        $this->assertNotNull($reply->json('report.sent_at'));
        $text = rawurldecode(substr($reply->json('whatsapp_link'), strlen('https://wa.me/?text=')));
        $this->assertStringContainsString('Clôture de caisse — '.$boutique->nom, $text);
        $this->assertStringContainsString("Écart de caisse : -4\u{202F}000 FCFA", $text);
    }
}
