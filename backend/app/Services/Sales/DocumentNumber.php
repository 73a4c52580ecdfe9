<?php

namespace App\Services\Sales;

use App\Models\Vente;

/** "PRO-" or "BL-" + the sale's year + "-" + its id on five digits, as the lists show them. */
final class DocumentNumber
{
    public static function of(string $prefix, Vente $vente): string
    {
        return sprintf('%s-%s-%05d', $prefix, $vente->date_vente?->format('Y') ?? now()->format('Y'), $vente->id);
    }
}
