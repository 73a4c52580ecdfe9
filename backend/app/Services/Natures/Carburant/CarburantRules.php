<?php

namespace App\Services\Natures\Carburant;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\Vente;
use App\Rules\Quantity;
use App\Services\Natures\NatureRules;
use App\Services\Sales\SaleDraft;
use App\Services\Sales\SaleDraftLine;
use Closure;

/**
 * Fuel station: each pump is a product whose `config` holds its fuel, number,
 * meter (`compteur_initial`) and tank capacity. A session line read by index
 * sells end − start litres, where start must be the pump's meter as stored;
 * recording moves the meter to the end index, so no litre is sold twice.
 */
class CarburantRules extends NatureRules
{
    public const FUELS = ['Super', 'Gasoil', 'Pétrole', 'DDO', 'GPL'];

    public function configRules(?Produit $editing): array
    {
        return [
            'config.type_carburant' => ['nullable', 'string', 'in:'.implode(',', self::FUELS)],
            'config.pompe_numero' => ['nullable', 'string', 'max:20'],
            'config.compteur_initial' => ['nullable', Quantity::counted(), $this->meterNotRewound($editing)],
            'config.capacite_cuve' => ['nullable', Quantity::counted()],
        ];
    }

    public function configAttributes(): array
    {
        return [
            'config.type_carburant' => 'type de carburant',
            'config.pompe_numero' => 'numéro de pompe',
            'config.compteur_initial' => 'compteur initial',
            'config.capacite_cuve' => 'capacité de la cuve',
        ];
    }

    /** A form opened before a session would send the old meter back: a meter only moves forward. */
    private function meterNotRewound(?Produit $editing): Closure
    {
        return function (string $attribute, mixed $value, Closure $fail) use ($editing) {
            $stored = self::meter($editing);
            if ($editing !== null && is_numeric($value) && (float) $value < $stored) {
                $fail(sprintf('Le compteur ne peut pas reculer : l\'index actuel de la pompe est %s.', self::format($stored)));
            }
        };
    }

    public function quantity(SaleDraftLine $line, Produit $produit, SaleDraft $draft, int $index): float
    {
        if (!$this->readsMeter($line, $produit, $draft)) {
            return $line->quantite;
        }
        // Read again under the write lock: another counter may have just moved this meter.
        $stored = self::meter(Produit::query()->lockForUpdate()->find($produit->id));
        $depart = $line->indexDepart ?? $stored;
        if (abs($depart - $stored) >= 0.0005) {
            $this->refuse("produits.$index.index_depart", sprintf(
                'L\'index de départ de « %s » (%s) ne correspond plus au compteur de la pompe (%s) : rechargez la session.',
                $produit->nom, self::format($depart), self::format($stored),
            ));
        }
        if ($line->indexFin === null || $line->indexFin < $depart) {
            $this->refuse("produits.$index.index_fin", 'L\'index de fin ne peut être inférieur à l\'index de départ');
        }

        return round($line->indexFin - $depart, 3);
    }

    public function recorded(Vente $vente, SaleDraft $draft, array $lines, Boutique $boutique): void
    {
        if ($draft->isProforma) {
            return;
        }
        foreach ($lines as ['produit' => $produit, 'line' => $line]) {
            if ($this->readsMeter($line, $produit, $draft)) {
                $produit->config = ['compteur_initial' => round($line->indexFin, 3)] + ($produit->config ?? []);
                $produit->save();
            }
        }
    }

    private function readsMeter(SaleDraftLine $line, Produit $produit, SaleDraft $draft): bool
    {
        return $draft->isCarburantSession && ($line->saleMode ?? 'index') === 'index' && self::isFuel($produit);
    }

    public static function isFuel(?Produit $produit): bool
    {
        return trim((string) ($produit?->config['type_carburant'] ?? '')) !== '';
    }

    private static function meter(?Produit $produit): float
    {
        $meter = $produit?->config['compteur_initial'] ?? 0;

        return is_numeric($meter) ? (float) $meter : 0.0;
    }

    private static function format(float $index): string
    {
        return rtrim(rtrim(number_format($index, 3, ',', ' '), '0'), ',');
    }
}
