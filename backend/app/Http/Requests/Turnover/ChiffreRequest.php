<?php

namespace App\Http\Requests\Turnover;

use Illuminate\Foundation\Http\FormRequest;

/** The turnover query: a year, and a month or a range of days inside it. */
class ChiffreRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'annee' => ['required', 'integer', 'between:1900,9999'],
            'mois' => ['nullable', 'integer', 'between:1,12'],
            'date_debut' => ['nullable', 'date_format:Y-m-d'],
            'date_fin' => ['nullable', 'date_format:Y-m-d', 'after_or_equal:date_debut'],
        ];
    }

    public function attributes(): array
    {
        return ['annee' => 'année', 'mois' => 'mois', 'date_debut' => 'date de début', 'date_fin' => 'date de fin'];
    }
}
