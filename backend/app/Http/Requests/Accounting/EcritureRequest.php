<?php

namespace App\Http\Requests\Accounting;

use App\Rules\Amount;
use App\Rules\PositiveId;
use App\Services\Accounting\ChartOfAccounts;
use Illuminate\Foundation\Http\FormRequest;
use Illuminate\Validation\Rule;

/** A manual entry: its journal, day, label and at least two lines on real accounts (0 is no account). */
class EcritureRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'journal_code' => ['required', 'string', Rule::in(array_keys(ChartOfAccounts::JOURNALS))],
            'date_ecriture' => ['required', 'date_format:Y-m-d'],
            'libelle' => ['required', 'string', 'max:255'],
            'lignes' => ['required', 'array', 'min:2', 'max:200'],
            'lignes.*' => ['array'],
            'lignes.*.compte_id' => ['required', new PositiveId()],
            'lignes.*.debit' => ['nullable', new Amount()],
            'lignes.*.credit' => ['nullable', new Amount()],
            'lignes.*.libelle' => ['nullable', 'string', 'max:255'],
        ];
    }

    public function attributes(): array
    {
        return ['journal_code' => 'journal', 'date_ecriture' => "date de l'écriture", 'libelle' => "libellé de l'écriture",
            'lignes' => "lignes de l'écriture", 'lignes.*.compte_id' => 'compte', 'lignes.*.debit' => 'débit', 'lignes.*.credit' => 'crédit'];
    }
}
