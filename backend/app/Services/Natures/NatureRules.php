<?php

namespace App\Services\Natures;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\Vente;
use App\Services\Sales\SaleDraft;
use App\Services\Sales\SaleDraftLine;
use Illuminate\Validation\ValidationException;

/**
 * What a business nature adds to the generic catalogue and sale rules. One
 * subclass per nature, `<Slug>\<Slug>Rules`, found by Natures; a nature
 * without one keeps these defaults.
 */
class NatureRules
{
    /** Validation rules of the product attributes this nature keeps in `config` (keys `config.*`). */
    public function configRules(?Produit $editing): array
    {
        return [];
    }

    /** French names of those attributes in validation messages. */
    public function configAttributes(): array
    {
        return [];
    }

    /** Quantity the line sells; called inside the sale's transaction, before pricing. */
    public function quantity(SaleDraftLine $line, Produit $produit, SaleDraft $draft, int $index): float
    {
        return $line->quantite;
    }

    /** Units the sent price buys: a fabric's price is for a lot of several metres. */
    public function lotSize(Produit $produit, SaleDraft $draft): float
    {
        return 1.0;
    }

    /**
     * After the sale and its lines are written, in the same transaction.
     *
     * @param list<array{produit: Produit, line: SaleDraftLine, index: int}> $lines
     */
    public function recorded(Vente $vente, SaleDraft $draft, array $lines, Boutique $boutique): void
    {
    }

    /** A sale or product refused for `field` with its French message (422). */
    protected function refuse(string $field, string $message): never
    {
        throw ValidationException::withMessages([$field => [$message]]);
    }
}
