<?php

namespace App\Http\Requests\Catalogue;

use App\Rules\PositiveId;
use Illuminate\Foundation\Http\FormRequest;

/** The product file and the category every imported product goes to. */
class ImportProduitsRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'file' => ['required', 'file', 'max:5120'],
            'categorie_id' => ['required', new PositiveId()],
        ];
    }
}
