<?php

namespace App\Http\Requests\Stock;

use App\Rules\PositiveId;
use App\Rules\Quantity;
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
            'boutique_dest_id' => ['required', new PositiveId()],
            'note' => ['nullable', 'string', 'max:1000'],
            'articles' => ['required', 'array', 'min:1', 'max:1000'],
            'articles.*' => ['array'],
            'articles.*.produit_id' => ['required', new PositiveId()],
            'articles.*.quantite' => ['required', Quantity::sold()],
        ];
    }
}
