<?php

namespace Tests\Feature\Customers;

use App\Models\Boutique;
use App\Models\Client;
use App\Models\User;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\DB;
use Tests\TestCase;

class ClientTest extends TestCase
{
    private Boutique $boutique;
    private User $manager;

    protected function setUp(): void
    {
        parent::setUp();
        Carbon::setTestNow('2026-06-30 12:00:00');
        $this->boutique = $this->boutique();
        $this->manager = $this->staff('gestionnaire', $this->boutique);
    }

    protected function tearDown(): void
    {
        Carbon::setTestNow();
        parent::tearDown();
    }

    private function client(string $nom, array $attributes = []): Client
    {
        return Client::query()->create($attributes + ['boutique_id' => $this->boutique->id, 'nom' => $nom]);
    }

    private function listed(): array
    {
        return collect($this->api('GET', 'clients', $this->manager, $this->boutique)->assertOk()->json())->keyBy('nom')->all();
    }

    /** @dataProvider tiers */
    public function test_tier_colour_and_points_follow_purchases(float $achats, float $dette, string $tier, string $colour, int $points): void
    {
        $client = $this->client('Client');
        if ($achats > 0) {
            $this->invoicedSale($this->boutique, $client, $achats, $dette);
        }

        $row = $this->listed()['Client'];

        $this->assertSame([$tier, $colour, $points], [$row['tier'], $row['tier_color'], $row['points_fidelite']]);
    }

    public function tiers(): array
    {
        return [
            'no purchase' => [0, 0, 'Standard', '#64748b', 0],
            'just below bronze' => [49_999, 0, 'Standard', '#64748b', 49],
            'bronze' => [50_000, 0, 'Bronze', '#d97706', 50],
            'argent' => [150_000, 0, 'Argent', '#3b82f6', 150],
            'or, half unpaid' => [500_000, 250_000, 'VIP Or', '#f59e0b', 250],
            'platine' => [1_000_000, 0, 'VIP Platine', '#8b5cf6', 1000],
        ];
    }

    public function test_purchases_debt_and_overdue_days_ignore_proformas_and_cancelled_sales(): void
    {
        $awa = $this->client('Awa');
        $this->invoicedSale($this->boutique, $awa, 10_000, 0, ['date_vente' => '2026-06-01 10:00:00']);
        // Due 30 days after the sale: 2026-05-01 + 30 = 2026-05-31, 30 days late on 2026-06-30.
        $this->invoicedSale($this->boutique, $awa, 20_000, 15_000, ['date_vente' => '2026-05-01 10:00:00']);
        // A typed due date wins: due 2026-06-25, 5 days late.
        $this->invoicedSale($this->boutique, $awa, 5_000, 5_000, ['date_vente' => '2026-06-20 10:00:00', 'date_echeance' => '2026-06-25']);
        $this->invoicedSale($this->boutique, $awa, 99_000, 99_000, ['statut' => 'annulee']);
        $this->invoicedSale($this->boutique, $awa, 77_000, 0, ['is_proforma' => true]);
        $moussa = $this->client('Moussa');
        $this->invoicedSale($this->boutique, $moussa, 8_000, 8_000, ['date_vente' => '2026-06-15 10:00:00']);

        $rows = $this->listed();

        $this->assertSame([35_000, 3, 20_000, true, 30], [
            $rows['Awa']['total_achats'], $rows['Awa']['nb_achats'], $rows['Awa']['total_dette'], $rows['Awa']['has_overdue'], $rows['Awa']['max_days_overdue'],
        ]);
        $this->assertSame([8_000, false, 0], [$rows['Moussa']['total_dette'], $rows['Moussa']['has_overdue'], $rows['Moussa']['max_days_overdue']]);
        $this->assertSame('30/06/2026', $rows['Awa']['created_at']);
    }

    public function test_the_sheet_holds_sales_repayments_ageing_and_the_reminder(): void
    {
        $this->boutique->update(['nom' => 'Korvel Centre']);
        $client = $this->client('Awa Koné', ['telephone' => '70 12 34 56', 'nif' => 'NIF-1']);
        $old = $this->invoicedSale($this->boutique, $client, 1_300_000, 1_250_000, ['date_vente' => '2026-04-01 09:00:00']);
        $this->invoicedSale($this->boutique, $client, 40_000, 0, ['date_vente' => '2026-06-29 09:00:00']);
        DB::table('paiements_credit')->insert([
            'boutique_id' => $this->boutique->id, 'vente_id' => $old->id, 'client_id' => $client->id, 'user_id' => $this->manager->id,
            'montant' => 50_000, 'date_paiement' => '2026-05-02', 'mode_paiement' => 'Mobile Money', 'notes' => 'Wave',
        ]);

        $sheet = $this->api('GET', "clients/{$client->id}", $this->manager, $this->boutique)->assertOk();

        $sheet->assertJsonPath('client.panier_moyen', 670_000)->assertJsonPath('client.nif', 'NIF-1')
            ->assertJsonPath('ventes.0.date_echeance', '2026-07-29')
            ->assertJsonPath('ventes.1.date_echeance', '2026-05-01')
            ->assertJsonPath('paiements.0.user.name', $this->manager->name)
            ->assertJsonPath('paiements.0.montant', 50000)
            ->assertJsonPath('aging', ['current' => 0, 'days30_60' => 0, 'over60' => 1250000]);
        $message = $sheet->json('whatsapp_message');
        $this->assertStringContainsString("Bonjour M/Mme Awa Koné,\n\n", $message);
        $this->assertStringContainsString("*1\u{202F}250\u{202F}000 FCFA* auprès de *Korvel Centre*", $message);
        $this->assertStringContainsString("Facture #FAC-{$old->id} du 01/04/2026 (Échéance : 01/05/2026)", $message);
        $this->assertSame('https://wa.me/22370123456?text='.rawurlencode($message), $sheet->json('whatsapp_link'));
    }

    /** @dataProvider phones */
    public function test_reminder_number_gets_the_boutiques_country_code_only_for_local_numbers(string $indicatif, string $telephone, ?string $number): void
    {
        $this->boutique->update(['indicatif_pays' => $indicatif]);
        $client = $this->client('Débiteur', ['telephone' => $telephone]);
        $this->invoicedSale($this->boutique, $client, 1000, 1000);

        $link = $this->api('GET', "clients/{$client->id}", $this->manager, $this->boutique)->json('whatsapp_link');

        $this->assertSame($number, $link === null ? null : explode('?', substr($link, strlen('https://wa.me/')))[0]);
    }

    public function phones(): array
    {
        return [
            'Mali, pairs with spaces' => ['223', '76 12 34 56', '22376123456'],
            'with + and country code' => ['223', '+223 76 12 34 56', '22376123456'],
            'Senegal boutique' => ['221', '77.123.45.67', '221771234567'],
            'international without +' => ['223', '22376123456', '22376123456'],
            'with 00' => ['223', '00221 77 123 45 67', '221771234567'],
            'no phone' => ['223', '', null],
        ];
    }

    public function test_a_customer_with_a_sale_cannot_be_deleted_and_one_without_can(): void
    {
        $buyer = $this->client('Acheteur');
        $this->invoicedSale($this->boutique, $buyer, 1000);
        $quoted = $this->client('Devis seulement');
        $this->invoicedSale($this->boutique, $quoted, 1000, 0, ['is_proforma' => true]);
        $new = $this->client('Nouveau');

        foreach ([$buyer, $quoted] as $kept) {
            $this->api('DELETE', "clients/{$kept->id}", $this->manager, $this->boutique)->assertStatus(422)
                ->assertJsonPath('message', 'Impossible de supprimer ce client : il a des ventes ou une dette enregistrées.');
            $this->assertNotNull($kept->fresh());
        }
        $this->api('DELETE', "clients/{$new->id}", $this->manager, $this->boutique)->assertOk()->assertJsonPath('message', 'Client supprimé avec succès');
        $this->assertNull(Client::query()->find($new->id));
    }

    public function test_create_and_update_with_empty_texts_and_french_errors(): void
    {
        $form = ['id' => null, 'nom' => 'Sahel BTP', 'telephone' => '', 'email' => '', 'adresse' => 'Zone industrielle', 'plafond_credit' => null, 'nif' => '', 'rccm' => '', 'notes' => ''];
        $id = $this->api('POST', 'clients', $this->manager, $this->boutique, $form)->assertCreated()
            ->assertJsonPath('message', 'Nouveau client enregistré avec succès')->json('client.id');
        $this->assertNull(Client::query()->find($id)->telephone);

        $this->api('PUT', "clients/$id", $this->manager, $this->boutique, ['id' => $id, 'plafond_credit' => 500000] + $form)->assertOk()
            ->assertJsonPath('message', 'Client mis à jour avec succès')->assertJsonPath('client.plafond_credit', 500000);

        foreach ([['nom' => '   '], ['plafond_credit' => -1], ['plafond_credit' => '1e400'], ['email' => 'pas-un-email'], ['telephone' => '<script>']] as $bad) {
            $this->api('POST', 'clients', $this->manager, $this->boutique, $bad + $form)->assertStatus(422)->assertJsonStructure(['errors']);
        }
        $this->api('POST', 'clients', $this->manager, $this->boutique, ['nom' => ''] + $form)->assertJsonPath('errors.nom.0', 'Le nom du client est obligatoire');
    }

    public function test_roles_and_boutiques(): void
    {
        $seller = $this->staff('vendeur', $this->boutique);
        $client = $this->client('Awa');
        $elsewhere = Client::query()->create(['boutique_id' => $this->boutique()->id, 'nom' => 'Ailleurs']);

        $this->api('GET', 'clients', $seller, $this->boutique)->assertOk()->assertJsonCount(1);
        foreach ([['GET', "clients/{$client->id}"], ['POST', 'clients'], ['PUT', "clients/{$client->id}"], ['DELETE', "clients/{$client->id}"], ['GET', 'clientsfidele']] as [$method, $uri]) {
            $this->api($method, $uri, $seller, $this->boutique, ['nom' => 'Changé'])->assertStatus(403);
        }
        foreach ([['GET', "clients/{$elsewhere->id}"], ['PUT', "clients/{$elsewhere->id}"], ['DELETE', "clients/{$elsewhere->id}"]] as [$method, $uri]) {
            $this->api($method, $uri, $this->manager, $this->boutique, ['nom' => 'Changé'])->assertNotFound();
        }
        $this->assertSame(['Awa', 'Ailleurs'], [$client->fresh()->nom, $elsewhere->fresh()->nom]);
    }

    public function test_ranking_lists_the_ten_best_buyers_in_order(): void
    {
        foreach (range(1, 11) as $n) {
            $this->invoicedSale($this->boutique, $this->client("Client $n"), $n * 10_000);
        }
        $this->client('Sans achat');

        $ranking = $this->api('GET', 'clientsfidele', $this->manager, $this->boutique)->assertOk()->json();

        $this->assertCount(10, $ranking);
        $this->assertSame(['Client 11', 1], [$ranking[0]['nom'], $ranking[0]['rank']]);
        $this->assertSame(['Client 2', 10], [$ranking[9]['nom'], $ranking[9]['rank']]);
    }
}
