<?php

namespace App\Http\Requests\History;

use App\Rules\Amount;
use App\Rules\PositiveId;
use App\Rules\Quantity;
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
            'vente_id' => ['required', new PositiveId()],
            'produits' => ['required', 'array', 'min:1', 'max:1000'],
            'produits.*' => ['array'],
            'produits.*.produit' => ['nullable', 'array'],
            'produits.*.produit.id' => ['required_without:produits.*.produit_id', new PositiveId()],
            'produits.*.produit_id' => ['nullable', new PositiveId()],
            'produits.*.quantite' => ['required', Quantity::counted()],
            'produits.*.prix_unitaire' => ['nullable', new Amount()],
            'produits.*.remise' => ['nullable', new Amount()],
            'montant_total' => ['nullable', new Amount()],
            'remise' => ['nullable', new Amount()],
            'date' => ['nullable', 'date'],
        ];
    }
}
