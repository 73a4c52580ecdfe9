<?php

namespace App\Http\Requests\Boutiques;

use Illuminate\Foundation\Http\FormRequest;

/** A new boutique (`boutique`, the boutique form's fields) with its manager's account (`manager`). */
class BoutiqueOpeningRequest extends FormRequest
{
    protected function prepareForValidation(): void
    {
        $manager = $this->input('manager');
        if (is_array($manager) && is_string($manager['email'] ?? null)) {
            $this->merge(['manager' => ['email' => strtolower(trim($manager['email']))] + $manager]);
        }
    }

    public function rules(): array
    {
        $rules = ['boutique' => ['required', 'array'], 'manager' => ['required', 'array']];
        foreach (BoutiqueRequest::fieldRules($this->user()) as $field => $fieldRules) {
            $rules["boutique.$field"] = $fieldRules;
        }

        return $rules + [
            'manager.name' => ['required', 'string', 'max:255'],
            'manager.email' => ['required', 'string', 'email', 'max:255', 'unique:users,email'],
            'manager.password' => ['required', 'string', 'min:6', 'max:255'],
            'manager.telephone' => ['nullable', 'string', 'max:64'],
        ];
    }

    public function messages(): array
    {
        $messages = ['manager.email.unique' => 'Cette adresse email est déjà utilisée par un autre compte : choisissez-en une autre pour le gérant.'];
        foreach (BoutiqueRequest::fieldMessages() as $key => $message) {
            $messages["boutique.$key"] = $message;
        }

        return $messages;
    }

    /** The boutique's validated fields, empty texts replaced by the documents' defaults. */
    public function boutiqueFields(array $defaults): array
    {
        $fields = $this->validated()['boutique'];
        foreach ($defaults as $key => $default) {
            if (($fields[$key] ?? null) === null || $fields[$key] === '') {
                $fields[$key] = $default;
            }
        }

        return $fields;
    }
}
