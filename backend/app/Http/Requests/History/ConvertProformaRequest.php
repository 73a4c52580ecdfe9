<?php

namespace App\Http\Requests\History;

use App\Services\Sales\ProformaConversion;
use App\Rules\Amount;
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
            'montant_avance' => ['nullable', new Amount()],
            'montant_recu' => ['nullable', new Amount()],
            'monnaie_rendue' => ['nullable', new Amount()],
        ];
    }
}
