<?php

namespace App\Http\Requests\Stock;

use Illuminate\Foundation\Http\FormRequest;
use Illuminate\Validation\Rule;

/** A physical count of one product and why it differs from the system. */
class StockAdjustmentRequest extends FormRequest
{
    public const MOTIFS = [
        'Inventaire périodique',
        'Casse / Avarie',
        'Vol / Perte non expliquée',
        'Périmé / Rebut',
        'Erreur de saisie initiale',
        'Autre motif',
    ];

    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'produit_id' => ['required', 'integer'],
            'quantite_physique' => ['required', 'numeric', 'min:0'],
            'motif' => ['required', Rule::in(self::MOTIFS)],
            'note' => ['nullable', 'string', 'max:2000'],
        ];
    }
}
