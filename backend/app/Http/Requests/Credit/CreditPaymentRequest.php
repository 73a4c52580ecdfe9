<?php

namespace App\Http\Requests\Credit;

use App\Services\Credit\CreditRepayment;
use App\Rules\Amount;
use App\Rules\PositiveId;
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
            'vente_id' => ['required', new PositiveId()],
            'montant' => ['required', Amount::positive()],
            'date_paiement' => ['nullable', 'date_format:Y-m-d'],
            'mode_paiement' => ['nullable', Rule::in(CreditRepayment::MODES)],
            'notes' => ['nullable', 'string', 'max:500'],
        ];
    }
}
