<?php

namespace App\Services\Sales;

use Illuminate\Support\Carbon;

/** A sale request once validated: what the sale service and the nature rules read. */
final class SaleDraft
{
    /** @param list<SaleDraftLine> $lines */
    public function __construct(
        public readonly array $lines,
        public readonly Carbon $date,
        public readonly ?string $clientNom,
        public readonly ?string $clientNumero,
        public readonly ?string $adresse,
        public readonly string $typePaiement,
        public readonly ?string $moyenPaiement,
        public readonly ?float $montantRecu,
        public readonly float $montantAvance,
        public readonly float $remise,
        public readonly bool $isProforma,
        public readonly bool $isVetementSale,
        public readonly bool $isCarburantSession,
    ) {
    }

    public static function fromValidated(array $data): self
    {
        $flag = fn (string $key) => filter_var($data[$key] ?? false, FILTER_VALIDATE_BOOLEAN);

        return new self(
            array_map(fn (array $line) => SaleDraftLine::fromValidated($line), array_values($data['produits'])),
            empty($data['date']) ? Carbon::now() : Carbon::parse($data['date']),
            $data['client_nom'] ?? null,
            $data['client_numero'] ?? null,
            $data['adresse'] ?? null,
            ($data['type_paiement'] ?? 'contant') === 'credit' ? 'credit' : 'contant',
            $data['moyen_paiement'] ?? null,
            isset($data['montant_recu']) ? (float) $data['montant_recu'] : null,
            (float) ($data['montant_avance'] ?? 0),
            (float) ($data['remise'] ?? 0),
            $flag('is_proforma'),
            $flag('is_vetement_sale'),
            $flag('is_carburant_session'),
        );
    }
}
