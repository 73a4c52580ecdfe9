<?php

namespace App\Http\Requests\Catalogue;

use App\Rules\Quantity;
use Illuminate\Foundation\Http\FormRequest;

/** Quantity put back into stock when a product leaves the bin (the stock it had when absent). */
class RestoreProduitRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return ['quantite' => ['nullable', Quantity::counted()]];
    }
}
