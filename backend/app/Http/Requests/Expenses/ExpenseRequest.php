<?php

namespace App\Http\Requests\Expenses;

use App\Models\Depense;
use App\Rules\Amount;
use Illuminate\Foundation\Http\FormRequest;
use Illuminate\Validation\Rule;

/** An expense as the form sends it; the boutique is the request's, never the body's. */
class ExpenseRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'type' => ['required', Rule::in(Depense::TYPES)],
            'montant' => ['required', new Amount()],
            'mode_paiement' => ['required', Rule::in(Depense::MODES)],
            'beneficiaire' => ['nullable', 'string', 'max:255'],
            'reference_piece' => ['nullable', 'string', 'max:255'],
            'description' => ['nullable', 'string', 'max:2000'],
            'date' => ['required', 'date_format:Y-m-d'],
        ];
    }

    public function attributes(): array
    {
        return ['type' => 'type de dépense', 'montant' => 'montant', 'mode_paiement' => 'mode de règlement',
            'beneficiaire' => 'bénéficiaire', 'reference_piece' => 'référence de la pièce'];
    }

    /** The fields kept, amount as a number. */
    public function expense(): array
    {
        $data = $this->safe()->only(array_keys($this->rules()));
        $data['montant'] = round((float) $data['montant'], 2);

        return $data;
    }
}
