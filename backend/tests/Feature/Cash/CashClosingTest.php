<?php

namespace Tests\Feature\Cash;

use App\Models\Boutique;
use App\Models\Client;
use App\Models\Depense;
use App\Models\Vente;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\DB;
use Tests\TestCase;

class CashClosingTest extends TestCase
{
    private Boutique $boutique;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
    }

    /** A day with every kind of flow: only what moved cash enters the drawer. */
    private function busyDay(string $date): void
    {
        $at = ['date_vente' => "$date 10:00:00"];
        $this->invoicedSale($this->boutique, null, 10000, 0, $at);
        $this->invoicedSale($this->boutique, null, 5000, 0, $at + ['moyen_paiement' => 'wave']);
        // credit sale of 8 000 with a 3 000 cash down payment
        $client = Client::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Awa']);
        $credit = $this->invoicedSale($this->boutique, $client, 8000, 5000, $at + ['montant_avance' => 3000]);
        // neither a proforma nor a cancelled sale counts
        $this->invoicedSale($this->boutique, null, 99999, 0, $at + ['is_proforma' => true, 'statut' => Vente::STATUT_PROFORMA]);
        $this->invoicedSale($this->boutique, null, 7777, 0, $at + ['statut' => Vente::STATUT_ANNULEE]);
        // another day, another boutique
        $this->invoicedSale($this->boutique, null, 4444, 0, ['date_vente' => '2026-03-09 23:59:59']);
        $this->invoicedSale($this->boutique(), null, 3333, 0, $at);

        foreach ([[2000, 'especes'], [1000, 'orange_money']] as [$montant, $mode]) {
            Depense::query()->create(['boutique_id' => $this->boutique->id, 'type' => 'transport', 'montant' => $montant, 'mode_paiement' => $mode, 'date' => $date]);
        }
        foreach ([[1500, 'Espèces'], [700, 'Mobile Money']] as [$montant, $mode]) {
            DB::table('paiements_credit')->insert(['boutique_id' => $this->boutique->id, 'vente_id' => $credit->id, 'montant' => $montant,
                'date_paiement' => $date, 'mode_paiement' => $mode, 'created_at' => now(), 'updated_at' => now()]);
        }
    }

    public function test_the_server_computes_expected_counted_and_difference_from_the_counts(): void
    {
        $this->travelTo(Carbon::parse('2026-03-10 19:00:00'));
        $this->busyDay('2026-03-10');
        $user = $this->staff('vendeur', $this->boutique);

        $this->api('GET', 'caisse/session-status?date=2026-03-10', $user, $this->boutique)->assertOk()->assertJson([
            'is_closed' => false,
            'flux_caisse' => ['fond_de_caisse' => 0, 'encaissements_especes' => 13000, 'recouvrements_especes' => 1500, 'decaissements_especes' => 2000],
            'autres_modes' => ['wave' => 5000, 'orange_money' => 0, 'ventes_credit' => 5000],
            'synthese_financiere' => ['ventes_net' => 23000, 'nombre_ventes' => 3, 'total_depenses' => 3000, 'nombre_depenses' => 2, 'benefice_net' => 20000],
        ]);

        // expected = 5 000 + 13 000 + 1 500 − 2 000 = 17 500; the browser's total is ignored
        $reply = $this->api('POST', 'caisse/cloturer', $user, $this->boutique, [
            'date' => '2026-03-10', 'fond_de_caisse' => 5000, 'total_especes_physique' => 999,
            'billetage' => ['10000' => 1, '5000' => 1, '2000' => 1, 'coin_500' => 1, '500' => 0, 'coin_25' => 0],
            'notes_cloture' => 'RAS',
        ])->assertCreated();
        $reply->assertJson(['ticket_z' => [
            'fond_de_caisse' => 5000, 'solde_theorique' => 17500, 'especes_physique' => 17500, 'ecart_caisse' => 0,
            'ventes_especes' => 13000, 'recouvrements_especes' => 1500, 'depenses_especes' => 2000, 'mobile_money' => 5000,
            'total_ventes_net' => 23000, 'benefice_net' => 20000, 'nombre_ventes' => 3, 'notes' => 'RAS',
            'caisse' => ['solde_theorique' => 17500, 'solde_physique' => 17500, 'ecart' => 0],
            'ventes' => ['nombre' => 3, 'total_global' => 23000, 'total_especes' => 13000, 'total_credit' => 5000, 'total_recouvrement' => 1500],
            'cloture_par' => ['name' => $user->name],
        ], 'report' => ['statut_cloture' => 'cloture', 'total_especes_physique' => 17500, 'ecart_caisse' => 0, 'total_ventes' => 23000]]);
        $this->assertStringStartsWith('https://wa.me/?text=', $reply->json('whatsapp_link'));

        // a short drawer is a negative difference
        $this->travelTo(Carbon::parse('2026-03-11 19:00:00'));
        $this->api('POST', 'caisse/cloturer', $user, $this->boutique, ['date' => '2026-03-11', 'fond_de_caisse' => 1000, 'billetage' => ['coin_250' => 2]])
            ->assertCreated()->assertJson(['ticket_z' => ['solde_theorique' => 1000, 'especes_physique' => 500, 'ecart_caisse' => -500]]);
    }

    public function test_a_closed_day_keeps_its_figures_all_its_counts_and_refuses_a_second_closing(): void
    {
        $this->travelTo(Carbon::parse('2026-03-10 19:00:00'));
        $this->busyDay('2026-03-10');
        $user = $this->staff('gestionnaire', $this->boutique);
        $this->api('POST', 'caisse/cloturer', $user, $this->boutique, ['date' => '2026-03-10', 'billetage' => ['1000' => 3]])->assertCreated();

        // later flows dated on the closed day change nothing shown for it
        $this->invoicedSale($this->boutique, null, 50000, 0, ['date_vente' => '2026-03-10 20:00:00']);
        $status = $this->api('GET', 'caisse/session-status?date=2026-03-10', $user, $this->boutique)->assertOk()
            ->assertJson(['is_closed' => true, 'flux_caisse' => ['encaissements_especes' => 13000], 'cloture_info' => ['ecart_caisse' => 3000 - 12500]]);
        $this->assertSame(['10000', '5000', '2000', '1000', '500', 'coin_500', 'coin_250', 'coin_200', 'coin_100', 'coin_50', 'coin_25'],
            array_map('strval', array_keys($status->json('cloture_info.billetage'))));
        $this->assertSame(3, $status->json('cloture_info.billetage.1000'));

        $this->api('POST', 'caisse/cloturer', $user, $this->boutique, ['date' => '2026-03-10', 'billetage' => []])
            ->assertStatus(409)->assertJson(['message' => 'La caisse du 10/03/2026 est déjà clôturée.']);
        $this->assertSame(1, DB::table('clotures_caisse')->count());
        $this->assertSame(1, DB::table('rapports_journaliers')->count());

        // another day stays open
        $this->api('GET', 'caisse/session-status?date=2026-03-09', $user, $this->boutique)->assertJson(['is_closed' => false]);
    }

    public function test_bad_closings_are_refused_with_a_french_message_and_record_nothing(): void
    {
        $this->travelTo(Carbon::parse('2026-03-10 12:00:00'));
        $user = $this->staff('vendeur', $this->boutique);
        $cases = [
            'future day' => [['date' => '2026-03-11', 'billetage' => []], 'date'],
            'no date' => [['billetage' => []], 'date'],
            'impossible date' => [['date' => '2026-02-30', 'billetage' => []], 'date'],
            'negative count' => [['date' => '2026-03-10', 'billetage' => ['1000' => -2]], 'billetage.1000'],
            'fractional count' => [['date' => '2026-03-10', 'billetage' => ['coin_25' => 1.5]], 'billetage.coin_25'],
            'negative float' => [['date' => '2026-03-10', 'fond_de_caisse' => -1, 'billetage' => []], 'fond_de_caisse'],
            'huge float' => [['date' => '2026-03-10', 'fond_de_caisse' => 1e20, 'billetage' => []], 'fond_de_caisse'],
        ];
        foreach ($cases as $name => [$body, $field]) {
            $reply = $this->api('POST', 'caisse/cloturer', $user, $this->boutique, $body);
            $this->assertSame(422, $reply->status(), $name);
            $reply->assertJsonValidationErrors($field);
        }
        $this->api('POST', 'caisse/cloturer', $user, $this->boutique, ['date' => '2026-03-11', 'billetage' => []])
            ->assertJsonPath('errors.date.0', 'Une journée future ne peut pas être clôturée.');
        $this->assertSame(0, DB::table('clotures_caisse')->count());
    }

    public function test_closing_and_ticket_follow_the_roles_and_the_boutique(): void
    {
        $this->travelTo(Carbon::parse('2026-03-10 19:00:00'));
        $this->api('POST', 'caisse/cloturer', $this->staff('comptable', $this->boutique), $this->boutique, ['date' => '2026-03-10', 'billetage' => []])
            ->assertForbidden();
        $id = $this->api('POST', 'caisse/cloturer', $this->owner(), $this->boutique, ['date' => '2026-03-10', 'billetage' => []])
            ->assertCreated()->json('report.id');

        $this->api('GET', "caisse/ticket-z/$id", $this->staff('vendeur', $this->boutique), $this->boutique)->assertOk()
            ->assertJsonPath('numero_ticket_z', sprintf('Z-2026-%05d', DB::table('clotures_caisse')->value('id')));
        $sister = $this->boutique();
        $this->api('GET', "caisse/ticket-z/$id", $this->owner(), $sister)->assertNotFound();
        // a report of a day not closed has no Z ticket
        $open = $this->api('POST', 'rapports/generer', $this->owner(), $this->boutique, ['date' => '2026-03-09'])->json('report.id');
        $this->api('GET', "caisse/ticket-z/$open", $this->owner(), $this->boutique)->assertNotFound();
    }
}
