<?php

namespace App\Http\Requests\Accounting;

use Illuminate\Foundation\Http\FormRequest;
use Illuminate\Validation\Rule;

/** A boutique's sub-account; how its number fits the chart is checked by SubAccounts. */
class CompteRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'numero' => ['required', 'string', 'regex:/^[1-8][0-9]{2,9}$/'],
            'libelle' => ['required', 'string', 'max:255'],
            'classe' => ['required', 'integer', 'between:1,8'],
            'type' => ['required', Rule::in(['actif', 'passif', 'charge', 'produit'])],
            'sens_normal' => ['required', Rule::in(['debit', 'credit'])],
        ];
    }

    public function attributes(): array
    {
        return ['numero' => 'numéro de compte', 'libelle' => 'intitulé du compte', 'classe' => 'classe', 'type' => 'type de compte',
            'sens_normal' => 'sens normal'];
    }

    public function messages(): array
    {
        return ['numero.regex' => 'Le numéro de compte ne contient que des chiffres (3 à 10), le premier étant sa classe (1 à 8).'];
    }
}
