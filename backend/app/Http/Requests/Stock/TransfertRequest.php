<?php

namespace App\Http\Requests\Stock;

use Illuminate\Foundation\Http\FormRequest;

/** A transfer to another boutique of the network. */
class TransfertRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'boutique_dest_id' => ['required', 'integer', 'min:1'],
            'note' => ['nullable', 'string', 'max:1000'],
            'articles' => ['required', 'array', 'min:1', 'max:1000'],
            'articles.*' => ['array'],
            'articles.*.produit_id' => ['required', 'integer', 'min:1'],
            'articles.*.quantite' => ['required', 'numeric', 'gt:0', 'max:1000000000', 'regex:/^\d+(\.\d{1,3})?$/'],
        ];
    }
}
