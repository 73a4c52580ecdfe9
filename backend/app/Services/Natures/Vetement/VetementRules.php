<?php

namespace App\Services\Natures\Vetement;

use App\Models\Produit;
use App\Services\Natures\NatureRules;
use App\Services\Sales\SaleDraft;

/** Clothing: a fabric ("pagne" in its category's name) is priced per lot of `unite_mesure` metres. */
class VetementRules extends NatureRules
{
    public function lotSize(Produit $produit, SaleDraft $draft): float
    {
        $lot = $produit->config['unite_mesure'] ?? null;

        return $draft->isVetementSale && self::isFabric($produit) && is_numeric($lot) && (float) $lot > 0 ? (float) $lot : 1.0;
    }

    public static function isFabric(Produit $produit): bool
    {
        return str_contains(mb_strtolower((string) $produit->categorie?->nom), 'pagne');
    }
}
