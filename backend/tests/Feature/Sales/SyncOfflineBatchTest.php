<?php

namespace Tests\Feature\Sales;

use App\Models\DetailVente;
use App\Models\Ecriture;
use App\Models\Facture;
use App\Models\MouvementStock;
use App\Models\Stock;
use App\Models\Vente;
use Tests\TestCase;

/** A long offline queue: recorded in groups, each sale still all or nothing and recorded once. */
class SyncOfflineBatchTest extends TestCase
{
    public function test_a_queue_longer_than_a_group_keeps_order_refuses_alone_and_replays_to_nothing_new(): void
    {
        $boutique = $this->boutique();
        $vendeur = $this->staff('vendeur', $boutique);
        $produit = $this->product($boutique, ['nom' => 'Sachet d\'eau'], 1000, 100);
        $sale = fn (int $n, float $quantite) => [
            'produits' => [['produits' => ['id' => $produit->id, 'nom' => $produit->nom], 'prix' => 100, 'quantite' => 1],
                ['produits' => ['id' => $produit->id, 'nom' => $produit->nom], 'prix' => 100, 'quantite' => $quantite]],
            'type_paiement' => 'contant', 'moyen_paiement' => 'especes', 'date' => '2026-03-05 09:15:00',
            'offline_id' => sprintf('off_%03d', $n),
        ];
        // Sale 150's second line asks more than the stock: its first line, which fits, must not stay either.
        $batch = [];
        for ($n = 0; $n < 230; $n++) {
            $batch[] = $sale($n, $n === 150 ? 5000 : 1);
        }

        $first = $this->api('POST', 'ventes/sync-offline', $vendeur, $boutique, ['ventes' => $batch])->assertOk();
        $second = $this->api('POST', 'ventes/sync-offline', $vendeur, $boutique, ['ventes' => $batch])->assertOk();

        $recorded = array_values(array_diff(range(0, 229), [150]));
        $this->assertSame($recorded, array_column($first->json('synced'), 'index'));
        $this->assertSame(['enregistree'], array_values(array_unique(array_column($first->json('synced'), 'statut'))));
        $this->assertSame([[150, 'off_150', 'refusee']], array_map(fn ($e) => [$e['index'], $e['offline_id'], $e['statut']], $first->json('errors')));
        $this->assertStringContainsString('Stock insuffisant', $first->json('errors.0.message'));
        $this->assertSame($recorded, array_column($second->json('synced'), 'index'));
        $this->assertSame(['deja_enregistree'], array_values(array_unique(array_column($second->json('synced'), 'statut'))));
        $this->assertSame(array_column($first->json('synced'), 'venteID'), array_column($second->json('synced'), 'venteID'));

        $this->assertSame(229, Vente::query()->count());
        $this->assertFalse(Vente::query()->where('offline_id', 'off_150')->exists());
        $this->assertSame(458, DetailVente::query()->count());
        $this->assertSame(229, Facture::query()->count());
        $this->assertSame(458, MouvementStock::query()->where('type', 'vente')->count());
        $this->assertSame(1000.0 - 458, (float) Stock::query()->where('produit_id', $produit->id)->value('quantite'));
        // One entry per sale and one per stock movement, each balanced.
        $this->assertSame(229 + 458, Ecriture::query()->where('boutique_id', $boutique->id)->whereIn('source_type', ['vente', 'stock'])->count());
        $this->assertSame(
            ['debit' => 229 * 200.0, 'credit' => 229 * 200.0],
            array_map('floatval', (array) Ecriture::query()->where('source_type', 'vente')
                ->join('ecriture_lignes', 'ecriture_lignes.ecriture_id', '=', 'ecritures.id')
                ->selectRaw('SUM(debit) AS debit, SUM(credit) AS credit')->first()->getAttributes()),
        );
    }
}
