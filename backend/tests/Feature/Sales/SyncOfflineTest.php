<?php

namespace Tests\Feature\Sales;

use App\Models\MouvementStock;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\Vente;
use Tests\TestCase;

class SyncOfflineTest extends TestCase
{
    /** A queue entry as the offline store keeps it: the sale payload plus its offline fields. */
    private function queued(string $offlineId, Produit $produit, float ...$quantites): array
    {
        return [
            'produits' => array_map(fn ($quantite) => [
                'produits' => ['id' => $produit->id, 'nom' => $produit->nom, 'prix_vente' => 1000, 'stock' => ['prix_vente' => 1000]],
                'prix' => 1000, 'prix_vendu' => 1000, 'montant' => 1000, 'remise_unitaire' => 0, 'surplus_unitaire' => 0,
                'quantite' => $quantite,
            ], $quantites),
            'montant_total' => 1000 * array_sum($quantites), 'date' => '2026-03-05 09:15:00', 'remise' => 0, 'surplus' => 0,
            'client_nom' => 'ANONYME', 'client_numero' => null, 'adresse' => null, 'type_paiement' => 'contant',
            'moyen_paiement' => 'especes', 'montant_recu' => 0, 'monnaie_rendue' => 0, 'montant_avance' => 0,
            'is_proforma' => false, 'boutique_id' => 1, 'offline_id' => $offlineId, 'created_offline_at' => '2026-03-05T09:15:00.000Z',
        ];
    }

    public function test_a_replayed_batch_is_recorded_once_and_refused_sales_are_listed(): void
    {
        $boutique = $this->boutique();
        $vendeur = $this->staff('vendeur', $boutique);
        $produit = Produit::query()->create(['boutique_id' => $boutique->id, 'nom' => 'Savon', 'prix_vente' => 1000]);
        Stock::query()->create(['produit_id' => $produit->id, 'boutique_id' => $boutique->id, 'quantite' => 5, 'prix_vente' => 1000]);
        $batch = ['ventes' => [
            $this->queued('off_1_aaaaaa', $produit, 2),
            $this->queued('off_2_bbbbbb', $produit, 1, 9),
            $this->queued('off_3_cccccc', $produit, 1),
            array_replace_recursive($this->queued('off_4_dddddd', $produit, 1), ['produits' => [['produits' => ['id' => -123456]]]]),
        ]];

        $first = $this->api('POST', 'ventes/sync-offline', $vendeur, $boutique, $batch)->assertOk();
        $this->assertSame(['off_1_aaaaaa', 'off_3_cccccc'], array_column($first->json('synced'), 'offline_id'));
        $this->assertSame(['off_2_bbbbbb', 'off_4_dddddd'], array_column($first->json('errors'), 'offline_id'));
        $this->assertStringContainsString('Stock insuffisant', $first->json('errors.0.message'));

        $second = $this->api('POST', 'ventes/sync-offline', $vendeur, $boutique, $batch)->assertOk();
        $this->assertSame(array_column($first->json('synced'), 'venteID'), array_column($second->json('synced'), 'venteID'));

        $this->assertSame(2, Vente::query()->count());
        $this->assertSame(2.0, (float) Stock::query()->where('produit_id', $produit->id)->value('quantite'));
        $this->assertSame(2, MouvementStock::query()->count());
        $this->assertSame('2026-03-05 09:15:00', Vente::query()->where('offline_id', 'off_1_aaaaaa')->sole()->date_vente->format('Y-m-d H:i:s'));
    }
}
