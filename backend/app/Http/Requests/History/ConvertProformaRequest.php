<?php

namespace App\Http\Requests\History;

use App\Services\Sales\ProformaConversion;
use Illuminate\Foundation\Http\FormRequest;
use Illuminate\Validation\Rule;

/** How a proforma becomes a sale: paid (amount tendered) or on credit (down payment). */
class ConvertProformaRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'type_paiement' => ['nullable', 'in:contant,credit'],
            'moyen_paiement' => ['nullable', Rule::in(ProformaConversion::MOYENS)],
            'montant_avance' => ['nullable', 'numeric', 'min:0', 'max:1000000000000'],
            'montant_recu' => ['nullable', 'numeric', 'min:0', 'max:1000000000000'],
            'monnaie_rendue' => ['nullable', 'numeric', 'min:0', 'max:1000000000000'],
        ];
    }
}
