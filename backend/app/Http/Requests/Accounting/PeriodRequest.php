<?php

namespace App\Http\Requests\Accounting;

use App\Rules\BoutiqueAccount;
use App\Rules\PositiveId;
use App\Support\CurrentBoutique;
use Illuminate\Foundation\Http\FormRequest;

/** The filters of the journal, the ledger and the statements. */
class PeriodRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'date_debut' => ['nullable', 'date_format:Y-m-d'],
            'date_fin' => ['nullable', 'date_format:Y-m-d', 'after_or_equal:date_debut'],
            'compte_id' => ['nullable', 'bail', new PositiveId(), new BoutiqueAccount(app(CurrentBoutique::class)->id())],
            'journal_id' => ['nullable', new PositiveId()],
            'classe' => ['nullable', 'integer', 'between:1,8'],
            'search' => ['nullable', 'string', 'max:100'],
            'page' => ['nullable', 'integer', 'min:1', 'max:1000000'],
        ];
    }

    public function attributes(): array
    {
        return ['date_debut' => 'date de début', 'date_fin' => 'date de fin', 'compte_id' => 'compte', 'journal_id' => 'journal'];
    }
}
