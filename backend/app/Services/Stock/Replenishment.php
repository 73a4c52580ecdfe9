<?php

namespace App\Services\Stock;

use App\Models\Boutique;
use App\Models\User;
use App\Services\Catalogue\ProduitCatalogue;
use App\Support\WriteTransaction;

/**
 * Goods received: each product's stock rises by the units received, all
 * products or none. A received price becomes the stock's price only when it
 * is above 0 and the user may change prices; 0 or a missing price keeps the
 * stored one. Lines of one product are added together.
 */
class Replenishment
{
    public function __construct(private ProduitCatalogue $catalogue, private StockService $stock)
    {
    }

    /** @param array $lines validated `produits` entries; answers the number of products restocked */
    public function receive(Boutique $boutique, array $lines, User $user): int
    {
        $merged = [];
        foreach ($lines as $index => $line) {
            $id = (int) $line['produit_id'];
            $merged[$id] ??= ['quantite' => 0.0, 'index' => $index];
            $merged[$id]['quantite'] += (float) $line['quantite'];
            foreach (['prix_achat', 'prix_vente'] as $prix) {
                if (isset($line[$prix]) && (float) $line[$prix] > 0) {
                    $merged[$id][$prix] = (float) $line[$prix];
                }
            }
        }
        $mayPrice = $user->hasPermission('can_change_prices');

        WriteTransaction::run(function () use ($boutique, $merged, $user, $mayPrice) {
            foreach ($merged as $id => $line) {
                $produit = $this->catalogue->find($boutique, $id);
                if ($mayPrice) {
                    $stock = $this->stock->stockOf($produit, $boutique);
                    $stock->fill(array_intersect_key($line, ['prix_achat' => 1, 'prix_vente' => 1]))->save();
                }
                $this->stock->move($produit, $boutique, round($line['quantite'], 3), MouvementType::AJOUT,
                    new StockChange($user, 'Réapprovisionnement', null, null, 'produits.'.$line['index'].'.quantite'));
            }
        });

        return count($merged);
    }
}
