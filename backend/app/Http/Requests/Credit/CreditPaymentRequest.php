<?php

namespace App\Http\Requests\Credit;

use App\Services\Credit\CreditRepayment;
use Illuminate\Foundation\Http\FormRequest;
use Illuminate\Validation\Rule;

/** A repayment of a credit sale. */
class CreditPaymentRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'vente_id' => ['required', 'integer', 'min:1'],
            'montant' => ['required', 'numeric', 'gt:0', 'max:1000000000000'],
            'date_paiement' => ['nullable', 'date_format:Y-m-d'],
            'mode_paiement' => ['nullable', Rule::in(CreditRepayment::MODES)],
            'notes' => ['nullable', 'string', 'max:500'],
        ];
    }
}
