<?php

namespace App\Http\Requests\Reports;

use App\Rules\PositiveId;
use Illuminate\Foundation\Http\FormRequest;

/** The day of the report to build: today or before. The boutique is the request's. */
class GenerateRapportRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'date' => ['required', 'date_format:Y-m-d', 'before_or_equal:today'],
            'boutique_id' => ['nullable', new PositiveId()],
        ];
    }

    public function messages(): array
    {
        return ['date.before_or_equal' => "Le rapport d'une journée future ne peut pas être généré."];
    }
}
