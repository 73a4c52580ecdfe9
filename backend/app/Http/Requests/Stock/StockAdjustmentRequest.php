<?php

namespace App\Http\Requests\Stock;

use App\Rules\PositiveId;
use App\Rules\Quantity;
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
            'produit_id' => ['required', new PositiveId()],
            'quantite_physique' => ['required', Quantity::counted()],
            'motif' => ['required', Rule::in(self::MOTIFS)],
            'note' => ['nullable', 'string', 'max:2000'],
        ];
    }
}
