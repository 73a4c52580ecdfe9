<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use App\Models\Produit;
use App\Rules\Quantity;
use Illuminate\Validation\ValidationException;

/**
 * Whether a product's quantities may have decimals (litres, metres, kilos) or
 * are whole (pieces, packs). The product's own unit decides when it has one
 * (`config.unite_mesure`: a fabric's lot in metres, a food unit); otherwise
 * its boutique's nature does: a nature selling only countable units counts
 * whole.
 */
class ProductUnit
{
    private const DIVISIBLE_UNITS = ['kg', 'g', 'l', 'ml', 'litre', 'litres', 'mètre', 'mètres', 'm'];

    public function isDivisible(?array $config, Boutique $boutique): bool
    {
        $unit = $config['unite_mesure'] ?? null;
        if (is_numeric($unit)) {
            return true;
        }
        if (is_string($unit) && trim($unit) !== '') {
            return in_array(mb_strtolower(trim($unit)), self::DIVISIBLE_UNITS, true);
        }
        $units = $boutique->nature?->config['units'] ?? [];

        return array_intersect(array_map(fn ($u) => mb_strtolower((string) $u), $units), self::DIVISIBLE_UNITS) !== [];
    }

    /** Refuses (422 on $field) a quantity with decimals for a product counted whole. */
    public function requireValid(Produit $produit, Boutique $boutique, float $quantite, string $field, bool $zeroAllowed = false): void
    {
        $rule = new Quantity($zeroAllowed, !$this->isDivisible($produit->config, $boutique));
        $failure = $rule->check($quantite);
        if ($failure !== null) {
            throw ValidationException::withMessages([$field => [str_replace(':attribute', sprintf('quantité de « %s »', $produit->nom), $failure)]]);
        }
    }
}
