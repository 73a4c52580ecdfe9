<?php

namespace Tests\Feature\Concurrency;

use PHPUnit\Framework\TestCase;
use Tests\Support\LocalBackend;

/**
 * Sales arriving together at a server with several workers, on the SQLite
 * file the standalone edition uses: each is recorded or refused as if it
 * were alone, never failed with "database is locked".
 */
class ParallelSalesTest extends TestCase
{
    private LocalBackend $backend;

    protected function setUp(): void
    {
        parent::setUp();
        $this->backend = new LocalBackend(4, 'gerant@parallele.test', 'motdepasse-parallele');
    }

    protected function tearDown(): void
    {
        $this->backend->stop();
        parent::tearDown();
    }

    public function test_25_parallel_sales_of_one_unit_on_a_stock_of_10_record_exactly_10(): void
    {
        [$headers, $produitId] = $this->signInWithProduct();
        $replies = $this->backend->sendAll(array_fill(0, 25, ['POST', 'ventes', $this->sale($produitId), $headers]));

        $statuses = array_count_values(array_column($replies, 'status'));
        ksort($statuses);
        $this->assertSame([201 => 10, 422 => 15], $statuses);
        foreach ($replies as $reply) {
            if ($reply['status'] === 422) {
                $this->assertStringStartsWith('Stock insuffisant pour « Pagne wax »', $reply['body']['error']);
            }
        }
        $db = $this->backend->database();
        $this->assertEquals(0, $db->query("SELECT quantite FROM stocks WHERE produit_id = $produitId")->fetchColumn());
        $this->assertEquals(10, $db->query('SELECT COUNT(*) FROM ventes')->fetchColumn());
        $this->assertEquals(10, $db->query('SELECT COUNT(*) FROM factures')->fetchColumn());
        // Stock in at creation (+10), ten sales (-1 each): the movements add up to the stock on hand.
        $this->assertEquals([11, 0], array_map('floatval', $db->query(
            "SELECT COUNT(*), SUM(quantite) FROM mouvements_stock WHERE produit_id = $produitId"
        )->fetch(\PDO::FETCH_NUM)));
    }

    public function test_a_writer_kept_waiting_past_the_busy_timeout_gets_a_french_503_and_nothing_is_written(): void
    {
        $this->backend->stop();
        $this->backend = new LocalBackend(2, 'gerant@parallele.test', 'motdepasse-parallele', ['DB_BUSY_TIMEOUT' => '200']);
        [$headers, $produitId] = $this->signInWithProduct();
        $other = $this->backend->database();
        $other->exec('BEGIN IMMEDIATE');

        $reply = $this->backend->send('POST', 'ventes', $this->sale($produitId), $headers);
        $other->exec('ROLLBACK');

        $this->assertSame(503, $reply['status']);
        $this->assertSame('La base de données est occupée. Veuillez réessayer dans un instant.', $reply['body']['message']);
        $this->assertEquals(0, $other->query('SELECT COUNT(*) FROM ventes')->fetchColumn());
        $this->assertSame(201, $this->backend->send('POST', 'ventes', $this->sale($produitId), $headers)['status']);
    }

    /** @return array{list<string>, int} the owner's headers in the first boutique, and a product with 10 in stock */
    private function signInWithProduct(): array
    {
        $login = $this->backend->send('POST', 'login', ['email' => 'gerant@parallele.test', 'password' => 'motdepasse-parallele']);
        $this->assertSame(200, $login['status']);
        $auth = ['Authorization: Bearer '.$login['body']['access_token']];
        $boutiqueId = $this->backend->send('GET', 'boutiques', [], $auth)['body'][0]['id'];
        $headers = array_merge($auth, ["X-Boutique-Id: $boutiqueId"]);
        $created = $this->backend->send('POST', 'produits', ['nom' => 'Pagne wax', 'prix_vente' => 5000, 'prix_achat' => 3000, 'quantite' => 10], $headers);
        $this->assertSame(201, $created['status']);

        return [$headers, $created['body']['produit']['id']];
    }

    private function sale(int $produitId): array
    {
        return ['produits' => [['produits' => ['id' => $produitId], 'prix' => 5000, 'quantite' => 1]], 'type_paiement' => 'contant',
            'moyen_paiement' => 'especes', 'montant_recu' => 5000];
    }
}
