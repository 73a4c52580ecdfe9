<?php

namespace App\Http\Requests\Sales;

use Illuminate\Foundation\Http\FormRequest;

/** The counter's queue of offline sales, each checked on its own by the sync. */
class SyncOfflineRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return ['ventes' => ['present', 'array']];
    }
}
