<?php

namespace App\Http\Requests\Natures;

use Illuminate\Foundation\Http\FormRequest;

class NatureRequest extends FormRequest
{
    public function rules(): array
    {
        return [
            'name' => ['required', 'string', 'max:100'],
            'description' => ['nullable', 'string', 'max:1000'],
            'is_active' => ['sometimes', 'boolean'],
            'config' => ['required', 'array'],
            'config.units' => ['required', 'array', 'min:1'],
            'config.units.*' => ['nullable', 'string', 'max:50'],
        ];
    }
}
