<?php

namespace App\Services\Natures\Vetement;

use App\Models\Produit;
use App\Services\Natures\NatureRules;
use App\Services\Sales\SaleDraft;

/** Clothing: a fabric ("pagne" in its category's name) is priced per lot of `unite_mesure` metres. */
class VetementRules extends NatureRules
{
    private const SIZES = ['XS', 'S', 'M', 'L', 'XL', 'XXL', '38', '40', '42', '44'];
    private const COLOURS = ['Noir', 'Blanc', 'Bleu', 'Rouge', 'Vert', 'Gris', 'Beige'];
    public const LOTS = [1, 2, 3, 6, 12];

    public function configRules(?Produit $editing): array
    {
        return [
            'config.tailles' => ['nullable', 'array', 'max:'.count(self::SIZES)],
            'config.tailles.*' => ['string', 'in:'.implode(',', self::SIZES)],
            'config.couleurs' => ['nullable', 'array', 'max:'.count(self::COLOURS)],
            'config.couleurs.*' => ['string', 'in:'.implode(',', self::COLOURS)],
            'config.matiere' => ['nullable', 'string', 'max:100'],
            // A lot of metres for a fabric; older articles carry a unit word instead.
            'config.unite_mesure' => ['nullable', fn ($attribute, $value, $fail) => is_numeric($value)
                ? (in_array((float) $value, self::LOTS, false) ? null : $fail('Le lot doit faire 1, 2, 3, 6 ou 12 mètres.'))
                : (is_string($value) && mb_strlen($value) <= 20 ? null : $fail('L\'unité de mesure est invalide.'))],
        ];
    }

    public function configAttributes(): array
    {
        return ['config.tailles' => 'tailles', 'config.tailles.*' => 'taille', 'config.couleurs' => 'couleurs',
            'config.couleurs.*' => 'couleur', 'config.matiere' => 'matière', 'config.unite_mesure' => 'unité de mesure'];
    }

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
