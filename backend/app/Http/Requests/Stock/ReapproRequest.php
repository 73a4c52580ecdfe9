<?php

namespace App\Http\Requests\Stock;

use App\Rules\Amount;
use App\Rules\PositiveId;
use App\Rules\Quantity;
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
            'produits.*.produit_id' => ['required', new PositiveId()],
            'produits.*.produit' => ['nullable', 'string', 'max:255'],
            'produits.*.quantite' => ['required', Quantity::sold()],
            'produits.*.prix_achat' => ['nullable', new Amount()],
            'produits.*.prix_vente' => ['nullable', new Amount()],
        ];
    }
}
