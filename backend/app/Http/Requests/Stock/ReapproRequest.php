<?php

namespace App\Http\Requests\Stock;

use Illuminate\Foundation\Http\FormRequest;

/** Goods received: units per product, with the prices read from the stock. */
class ReapproRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'produits' => ['required', 'array', 'min:1', 'max:5000'],
            'produits.*' => ['array'],
            'produits.*.produit_id' => ['required', 'integer', 'min:1'],
            'produits.*.produit' => ['nullable', 'string', 'max:255'],
            'produits.*.quantite' => ['required', 'numeric', 'gt:0', 'max:1000000000', 'regex:/^\d+(\.\d{1,3})?$/'],
            'produits.*.prix_achat' => ['nullable', 'numeric', 'min:0', 'max:1000000000000'],
            'produits.*.prix_vente' => ['nullable', 'numeric', 'min:0', 'max:1000000000000'],
        ];
    }
}
