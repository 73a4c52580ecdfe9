<?php

namespace App\Services\Sales;

use App\Models\Vente;
use Illuminate\Validation\ValidationException;

/** Which sales an after-sale operation may touch. */
final class SaleRules
{
    /** Refuses a proforma or a cancelled sale ($operation: "d'un retour", "d'une annulation"). */
    public static function refuseUnlessEffective(Vente $vente, string $operation): void
    {
        $raison = match (true) {
            $vente->is_proforma => 'Une pro-forma ne peut pas faire l\'objet '.$operation.'.',
            $vente->statut === Vente::STATUT_ANNULEE => 'Cette vente est déjà annulée.',
            default => null,
        };
        if ($raison !== null) {
            throw ValidationException::withMessages(['vente_id' => [$raison]]);
        }
    }
}
