<?php

namespace App\Http\Requests\History;

use Illuminate\Foundation\Http\FormRequest;

/** A return: one entry per line of the sale with the quantity kept, its unit price and discount. */
class RetourVenteRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'vente_id' => ['required', 'integer', 'min:1'],
            'produits' => ['required', 'array', 'min:1', 'max:1000'],
            'produits.*' => ['array'],
            'produits.*.produit' => ['nullable', 'array'],
            'produits.*.produit.id' => ['required_without:produits.*.produit_id', 'integer', 'min:1'],
            'produits.*.produit_id' => ['nullable', 'integer', 'min:1'],
            'produits.*.quantite' => ['required', 'numeric', 'min:0', 'max:1000000000', 'regex:/^\d+(\.\d{1,3})?$/'],
            'produits.*.prix_unitaire' => ['nullable', 'numeric', 'min:0', 'max:1000000000000'],
            'produits.*.remise' => ['nullable', 'numeric', 'min:0', 'max:1000000000000'],
            'montant_total' => ['nullable', 'numeric', 'min:0', 'max:1000000000000'],
            'remise' => ['nullable', 'numeric', 'min:0', 'max:1000000000000'],
            'date' => ['nullable', 'date'],
        ];
    }
}
