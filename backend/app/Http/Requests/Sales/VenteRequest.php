<?php

namespace App\Http\Requests\Sales;

use Illuminate\Foundation\Http\FormRequest;

/**
 * A sale or a proforma as the counter screens post it. The same rules check
 * each sale of an offline batch.
 */
class VenteRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return self::saleRules();
    }

    public static function saleRules(): array
    {
        return [
            'produits' => ['required', 'array', 'min:1'],
            'produits.*' => ['array'],
            'produits.*.quantite' => ['required', 'numeric', 'gt:0'],
            'produits.*.prix' => ['nullable', 'numeric', 'min:0'],
            'produits.*.prix_vendu' => ['nullable', 'numeric', 'min:0'],
            'produits.*.remise_unitaire' => ['nullable', 'numeric'],
            'produits.*.surplus_unitaire' => ['nullable', 'numeric'],
            'montant_total' => ['nullable', 'numeric', 'min:0'],
            'date' => ['nullable', 'date'],
            'remise' => ['nullable', 'numeric', 'min:0'],
            'surplus' => ['nullable', 'numeric', 'min:0'],
            'client_nom' => ['nullable', 'string', 'max:255'],
            'client_numero' => ['nullable', 'string', 'max:50'],
            'adresse' => ['nullable', 'string', 'max:255'],
            'type_paiement' => ['nullable', 'in:contant,credit'],
            'moyen_paiement' => ['nullable', 'string', 'max:32'],
            'montant_recu' => ['nullable', 'numeric', 'min:0'],
            'monnaie_rendue' => ['nullable', 'numeric', 'min:0'],
            'montant_avance' => ['nullable', 'numeric', 'min:0'],
            'is_proforma' => ['nullable', 'boolean'],
            'is_vetement_sale' => ['nullable', 'boolean'],
            // Chosen by the counter at the first send, so a sale whose reply was lost is not recorded twice.
            'offline_id' => ['nullable', 'string', 'max:64'],
        ];
    }
}
