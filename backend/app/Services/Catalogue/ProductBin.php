<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\User;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use App\Support\WriteTransaction;

/**
 * Restoring a product from the bin: the user says how many of the units it
 * held are back on the shelf; the stock takes that quantity and the movement
 * records the difference.
 */
class ProductBin
{
    public function __construct(private StockService $stock, private ProductUnit $units)
    {
    }

    public function restore(Produit $produit, Boutique $boutique, User $user, ?float $quantite): Produit
    {
        return WriteTransaction::run(function () use ($produit, $boutique, $user, $quantite) {
            if ($quantite !== null) {
                $this->units->requireValid($produit, $boutique, $quantite, 'quantite', true);
            }
            $produit->restore();
            $avant = (float) $this->stock->stockOf($produit, $boutique)->quantite;
            $this->stock->set($produit, $boutique, $quantite ?? $avant, MouvementType::AJUSTEMENT,
                new StockChange($user, 'Restauration depuis la corbeille'));

            return $produit;
        });
    }
}
