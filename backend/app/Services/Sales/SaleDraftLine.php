<?php

namespace App\Services\Sales;

/** One validated line of a sale request; prices left null sell at the stock's price. */
final class SaleDraftLine
{
    /** @param list<string> $imeis */
    public function __construct(
        public readonly mixed $productId,
        public readonly ?string $productName,
        public readonly float $quantite,
        public readonly ?float $prix,
        public readonly ?float $prixVendu,
        public readonly float $remiseUnitaire,
        public readonly float $surplusUnitaire,
        public readonly ?string $saleMode,
        public readonly ?float $indexDepart,
        public readonly ?float $indexFin,
        public readonly array $imeis,
    ) {
    }

    public static function fromValidated(array $line): self
    {
        $nom = $line['produits']['nom'] ?? null;

        return new self(
            $line['produits']['id'] ?? $line['id'] ?? $line['produit_id'] ?? null,
            is_scalar($nom) ? (string) $nom : null,
            round((float) $line['quantite'], 3),
            self::number($line['prix'] ?? null),
            self::number($line['prix_vendu'] ?? null),
            max(0.0, (float) ($line['remise_unitaire'] ?? 0)),
            max(0.0, (float) ($line['surplus_unitaire'] ?? 0)),
            isset($line['sale_mode']) ? (string) $line['sale_mode'] : null,
            self::number($line['index_depart'] ?? null),
            self::number($line['index_fin'] ?? null),
            array_values(array_map(fn ($imei) => trim((string) $imei), $line['imeis'] ?? [])),
        );
    }

    private static function number(mixed $value): ?float
    {
        return $value === null || $value === '' ? null : (float) $value;
    }
}
