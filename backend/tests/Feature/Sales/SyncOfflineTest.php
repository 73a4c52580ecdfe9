<?php

namespace Tests\Feature\Sales;

use App\Models\Boutique;
use App\Models\DetailVente;
use App\Models\MouvementStock;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\User;
use App\Models\Vente;
use Illuminate\Support\Facades\DB;
use Tests\TestCase;

class SyncOfflineTest extends TestCase
{
    private Boutique $boutique;
    private User $vendeur;
    private Produit $produit;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->vendeur = $this->staff('vendeur', $this->boutique);
        $this->produit = Produit::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Savon', 'prix_vente' => 1000]);
        Stock::query()->create(['produit_id' => $this->produit->id, 'boutique_id' => $this->boutique->id, 'quantite' => 5, 'prix_vente' => 1000]);
    }

    /** A queue entry as the offline store keeps it: the sale payload plus its offline fields. */
    private function queued(string $offlineId, float ...$quantites): array
    {
        return [
            'produits' => array_map(fn ($quantite) => [
                'produits' => ['id' => $this->produit->id, 'nom' => $this->produit->nom, 'prix_vente' => 1000, 'stock' => ['prix_vente' => 1000]],
                'prix' => 1000, 'prix_vendu' => 1000, 'montant' => 1000, 'remise_unitaire' => 0, 'surplus_unitaire' => 0,
                'quantite' => $quantite,
            ], $quantites),
            'montant_total' => 1000 * array_sum($quantites), 'date' => '2026-03-05 09:15:00', 'remise' => 0, 'surplus' => 0,
            'client_nom' => 'ANONYME', 'client_numero' => null, 'adresse' => null, 'type_paiement' => 'contant',
            'moyen_paiement' => 'especes', 'montant_recu' => 0, 'monnaie_rendue' => 0, 'montant_avance' => 0,
            'is_proforma' => false, 'boutique_id' => $this->boutique->id, 'offline_id' => $offlineId,
            'created_offline_at' => '2026-03-05T09:15:00.000Z',
        ];
    }

    private function sync(array $ventes): \Illuminate\Testing\TestResponse
    {
        return $this->api('POST', 'ventes/sync-offline', $this->vendeur, $this->boutique, ['ventes' => $ventes])->assertOk();
    }

    /** The result of each entry, by position: [statut, offline_id]. */
    private static function outcomes(\Illuminate\Testing\TestResponse $reply): array
    {
        $results = array_merge($reply->json('synced'), $reply->json('errors'));
        usort($results, fn ($a, $b) => $a['index'] <=> $b['index']);

        return array_map(fn ($result) => [$result['statut'], $result['offline_id']], $results);
    }

    public function test_each_entry_is_judged_alone_and_a_replay_records_nothing_twice(): void
    {
        $batch = [
            $this->queued('off_1', 2),
            'pas une vente',
            $this->queued('off_3', 1, 9),
            array_diff_key($this->queued('off_4', 1), ['offline_id' => 0]),
            ['offline_id' => ['off_5']] + $this->queued('x', 1),
            array_replace_recursive($this->queued('off_6', 1), ['produits' => [['produits' => ['id' => -123456]]]]),
            ['produits' => 'rien'] + $this->queued('off_7', 1),
            $this->queued('off_1', 2),
            $this->queued('off_9', 1),
        ];

        $first = $this->sync($batch);

        $this->assertSame([
            ['enregistree', 'off_1'], ['refusee', null], ['refusee', 'off_3'], ['refusee', null], ['refusee', null],
            ['refusee', 'off_6'], ['refusee', 'off_7'], ['deja_enregistree', 'off_1'], ['enregistree', 'off_9'],
        ], self::outcomes($first));
        $this->assertSame('3 vente(s) hors-ligne synchronisée(s), 6 refusée(s).', $first->json('message'));
        $refusals = array_column($first->json('errors'), 'message', 'index');
        $this->assertStringContainsString('Stock insuffisant pour « Savon »', $refusals[2]);
        $this->assertStringContainsString("créé hors-ligne n'est pas encore synchronisé", $refusals[5]);
        $this->assertSame('Vente hors-ligne sans identifiant (offline_id) : impossible de l\'enregistrer une seule fois.', $refusals[3]);
        $this->assertArrayHasKey('produits', array_column($first->json('errors'), 'errors', 'index')[6]);

        $second = $this->sync($batch);
        $this->assertSame(['deja_enregistree', 'deja_enregistree', 'deja_enregistree'], array_column($second->json('synced'), 'statut'));
        $this->assertSame(array_column($first->json('synced'), 'venteID'), array_column($second->json('synced'), 'venteID'));
        $this->assertCount(6, $second->json('errors'));

        // Sale 3's first line fitted the stock: refused whole, it moved nothing.
        $this->assertSame(2, Vente::query()->count());
        $this->assertSame(2.0, (float) Stock::query()->where('produit_id', $this->produit->id)->value('quantite'));
        $this->assertSame(-3.0, (float) MouvementStock::query()->sum('quantite'));
        $this->assertSame('2026-03-05 09:15:00', Vente::query()->where('offline_id', 'off_1')->sole()->date_vente->format('Y-m-d H:i:s'));
    }

    /** @dataProvider malformedSales */
    public function test_an_entry_is_checked_with_the_rules_of_a_sale_posted_online(array $changes): void
    {
        $sale = array_replace($this->queued('off_regle', 1), $changes);

        $online = $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $sale);
        $synced = $this->sync([$sale]);

        $online->assertStatus(422);
        $this->assertSame('refusee', $synced->json('errors.0.statut'));
        $this->assertSame($online->json('errors'), $synced->json('errors.0.errors'));
        $this->assertSame(0, Vente::query()->count());
    }

    public function malformedSales(): array
    {
        return [
            'no line' => [['produits' => []]],
            'line quantity of zero' => [['produits' => [['produits' => ['id' => 1], 'quantite' => 0]]]],
            'line quantity as text' => [['produits' => [['produits' => ['id' => 1], 'quantite' => 'deux']]]],
            'negative price' => [['produits' => [['produits' => ['id' => 1], 'quantite' => 1, 'prix' => -5]]]],
            'unknown payment type' => [['type_paiement' => 'troc']],
            'date that is not one' => [['date' => '2026-02-30']],
            'customer name too long' => [['client_nom' => str_repeat('A', 300)]],
            'offline id too long' => [['offline_id' => str_repeat('x', 65)]],
        ];
    }

    public function test_a_sale_recorded_before_is_answered_as_such_whatever_its_entry_holds_today(): void
    {
        $this->api('POST', 'ventes', $this->vendeur, $this->boutique, $this->queued('off_perdu', 1))->assertCreated();

        $reply = $this->sync([['produits' => 'illisible'] + $this->queued('off_perdu', 1)]);

        $this->assertSame([['deja_enregistree', 'off_perdu']], self::outcomes($reply));
        $this->assertSame(1, Vente::query()->count());
    }

    /** A failure of the server (here a write refused by the disk) leaves that sale queued and the others recorded. */
    public function test_a_server_failure_on_one_entry_keeps_it_queued_and_half_of_it_nowhere(): void
    {
        if (DB::getDriverName() === 'pgsql') {
            DB::unprepared("CREATE FUNCTION panne() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE EXCEPTION ''disk I/O error''; END';
                CREATE TRIGGER panne BEFORE INSERT ON detail_ventes FOR EACH ROW WHEN (NEW.quantite = 3) EXECUTE FUNCTION panne()");
        } else {
            DB::statement("CREATE TRIGGER panne BEFORE INSERT ON detail_ventes WHEN NEW.quantite = 3
                BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
        }

        $reply = $this->sync([$this->queued('off_a', 1), $this->queued('off_b', 1, 3), $this->queued('off_c', 1)]);

        $this->assertSame([['enregistree', 'off_a'], ['a_reessayer', 'off_b'], ['enregistree', 'off_c']], self::outcomes($reply));
        $this->assertStringContainsString('reste en attente', $reply->json('errors.0.message'));
        $this->assertSame('2 vente(s) hors-ligne synchronisée(s), 1 en attente.', $reply->json('message'));
        $this->assertSame(['off_a', 'off_c'], Vente::query()->orderBy('id')->pluck('offline_id')->all());
        $this->assertSame(2, DetailVente::query()->count());
        $this->assertSame(3.0, (float) Stock::query()->where('produit_id', $this->produit->id)->value('quantite'));
    }

    /** An offline sale synchronised after new year keeps the year it was made in its invoice number. */
    public function test_the_invoice_number_carries_the_year_of_the_sale_not_of_the_sync(): void
    {
        $id = $this->sync([['date' => '2025-12-31 23:40:00'] + $this->queued('off_reveillon', 1)])->json('synced.0.venteID');
        $numero = sprintf('FAC-2025-%05d', $id);

        $this->api('GET', "facture/$id", $this->vendeur, $this->boutique)->assertJsonPath('0.numeroFacture', $numero);
        $pdf = $this->api('POST', 'pdf/generate', $this->vendeur, $this->boutique, ['type' => 'facture', 'id' => $id])->assertOk();
        $this->assertStringContainsString("Facture_$numero.pdf", $pdf->headers->get('Content-Disposition'));
    }
}
