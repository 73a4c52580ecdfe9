<?php

namespace App\Http\Requests\Customers;

use App\Rules\Amount;
use Illuminate\Foundation\Http\FormRequest;

/** The customer form: a name, contacts, a credit ceiling in FCFA and legal identifiers. */
class ClientRequest extends FormRequest
{
    public function rules(): array
    {
        return [
            'nom' => ['required', 'string', 'max:255'],
            'telephone' => ['nullable', 'string', 'max:32', 'regex:/^[0-9+().\s\-]*$/'],
            'email' => ['nullable', 'string', 'email', 'max:255'],
            'adresse' => ['nullable', 'string', 'max:255'],
            'plafond_credit' => ['nullable', new Amount()],
            'nif' => ['nullable', 'string', 'max:64'],
            'rccm' => ['nullable', 'string', 'max:64'],
            'notes' => ['nullable', 'string', 'max:5000'],
        ];
    }

    public function messages(): array
    {
        return [
            'nom.required' => 'Le nom du client est obligatoire',
            'telephone.regex' => 'Le numéro de téléphone ne peut contenir que des chiffres, espaces, +, (, ), points et tirets.',
        ];
    }

    /** Validated fields, empty texts stored as nothing. */
    public function fields(): array
    {
        return array_map(fn ($v) => $v === '' ? null : $v, $this->validated());
    }
}
