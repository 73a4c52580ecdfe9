<?php

namespace App\Services\Natures\Alimentation;

use App\Models\Produit;
use App\Services\Natures\NatureRules;
use Illuminate\Validation\Rule;

/**
 * Food: an article's expiry date (DLC), lot, unit of sale, storage
 * temperature and whether it perishes, in `config`. The food form always
 * sends them; other writes (a price change) may leave `config` out.
 */
class AlimentationRules extends NatureRules
{
    public const UNITS = ['kg', 'g', 'L', 'ml', 'Unité', 'Pack', 'Carton'];

    public function configRules(?Produit $editing): array
    {
        $withConfig = Rule::requiredIf(fn () => request()->filled('config'));

        return [
            'config.date_expiration' => [$withConfig, 'nullable', 'date_format:Y-m-d'],
            'config.unite_mesure' => [$withConfig, 'nullable', 'string', 'in:'.implode(',', self::UNITS)],
            'config.num_lot' => ['nullable', 'string', 'max:100'],
            'config.temperature_stockage' => ['nullable', 'string', 'max:50'],
            'config.est_perissable' => ['nullable', 'boolean'],
        ];
    }

    public function configAttributes(): array
    {
        return ['config.date_expiration' => 'date d\'expiration (DLC)', 'config.unite_mesure' => 'unité de vente',
            'config.num_lot' => 'numéro de lot', 'config.temperature_stockage' => 'température de conservation',
            'config.est_perissable' => 'produit périssable'];
    }
}
