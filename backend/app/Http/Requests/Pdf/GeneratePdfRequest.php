<?php

namespace App\Http\Requests\Pdf;

use Illuminate\Foundation\Http\FormRequest;

/** A document type, its subject (0 when none) and the type's own fields. */
class GeneratePdfRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'type' => ['required', 'string', 'max:50'],
            'id' => ['nullable', 'integer', 'min:0'],
        ];
    }
}
