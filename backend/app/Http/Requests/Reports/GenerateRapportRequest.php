<?php

namespace App\Http\Requests\Reports;

use App\Rules\PositiveId;
use App\Support\CurrentBoutique;
use Illuminate\Foundation\Http\FormRequest;
use Illuminate\Validation\Rule;

/** The day of the report to build: today or before. The boutique is the request's; a boutique id sent must name it. */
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
            'boutique_id' => ['nullable', 'bail', new PositiveId(), Rule::in([app(CurrentBoutique::class)->id()])],
        ];
    }

    public function messages(): array
    {
        return [
            'date.before_or_equal' => "Le rapport d'une journée future ne peut pas être généré.",
            'boutique_id.in' => 'Le rapport est généré pour la boutique sélectionnée : la boutique indiquée ne correspond pas.',
        ];
    }
}
