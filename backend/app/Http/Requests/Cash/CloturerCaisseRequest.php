<?php

namespace App\Http\Requests\Cash;

use App\Rules\Amount;
use App\Rules\Quantity;
use Illuminate\Foundation\Http\FormRequest;

/**
 * A day's closing: the day (today or before), the opening float, the count per
 * denomination and the notes. The totals the browser sends are ignored: the
 * server recomputes them from the counts.
 */
class CloturerCaisseRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'date' => ['required', 'date_format:Y-m-d', 'before_or_equal:today'],
            'fond_de_caisse' => ['nullable', new Amount()],
            'billetage' => ['present', 'array'],
            'billetage.*' => ['nullable', Quantity::counted(true)],
            'notes_cloture' => ['nullable', 'string', 'max:2000'],
        ];
    }

    public function attributes(): array
    {
        return ['date' => 'journée', 'fond_de_caisse' => 'fond de caisse', 'billetage' => 'billetage',
            'billetage.*' => 'nombre de billets ou de pièces', 'notes_cloture' => 'notes de clôture'];
    }

    public function messages(): array
    {
        return ['date.before_or_equal' => 'Une journée future ne peut pas être clôturée.'];
    }
}
