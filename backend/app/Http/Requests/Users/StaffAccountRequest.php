<?php

namespace App\Http\Requests\Users;

use App\Models\User;
use App\Rules\PositiveId;
use Illuminate\Foundation\Http\FormRequest;
use Illuminate\Validation\Rule;

/** A staff account as the account form sends it: creation (password required) or update (empty keeps it). */
class StaffAccountRequest extends FormRequest
{
    protected function prepareForValidation(): void
    {
        if (is_string($this->input('email'))) {
            $this->merge(['email' => strtolower(trim($this->input('email')))]);
        }
    }

    public function rules(): array
    {
        $id = $this->route('id');

        return [
            'name' => ['required', 'string', 'max:255'],
            'email' => ['required', 'string', 'email', 'max:255', Rule::unique('users', 'email')->ignore($id)],
            'password' => [$id === null ? 'required' : 'nullable', 'string', 'min:6', 'max:255'],
            'role' => ['required', 'string', Rule::in(['admin1', 'gestionnaire', 'vendeur', 'comptable'])],
            'boutique_id' => ['required', new PositiveId()],
            'permissions' => ['sometimes', 'nullable', 'array'],
            'permissions.*' => ['boolean'],
        ];
    }

    public function messages(): array
    {
        return [
            'role.in' => 'Rôle invalide : choisissez Administrateur, Gestionnaire, Vendeur ou Comptable.',
            'email.unique' => 'Cette adresse email est déjà utilisée par un autre compte.',
        ];
    }

    /** Validated fields; permissions reduced to the known keys. */
    public function account(): array
    {
        $fields = $this->validated();
        if (isset($fields['permissions'])) {
            $fields['permissions'] = array_intersect_key($fields['permissions'], array_flip(User::PERMISSIONS));
        }

        return $fields;
    }
}
