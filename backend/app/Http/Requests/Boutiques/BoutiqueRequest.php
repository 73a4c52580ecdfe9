<?php

namespace App\Http\Requests\Boutiques;

use App\Models\User;
use Illuminate\Foundation\Http\FormRequest;
use Illuminate\Validation\Rule;

class BoutiqueRequest extends FormRequest
{
    private const COLOUR = 'regex:/^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/';

    public function rules(): array
    {
        return self::fieldRules($this->user());
    }

    /** The boutique's fields, shared with the boutique-and-manager form; the nature is one the user's network may use. */
    public static function fieldRules(User $user): array
    {
        $owner = $user->networkOwnerId();

        return [
            'nom' => ['required', 'string', 'min:2', 'max:255'],
            'nature_id' => ['required', 'integer', Rule::exists('natures', 'id')->where(fn ($q) => $q->whereNull('owner_id')->orWhere('owner_id', $owner))],
            'telephone' => ['nullable', 'string', 'max:64'],
            'email' => ['nullable', 'email', 'max:255'],
            'adresse' => ['nullable', 'string', 'max:255'],
            // An uploaded picture as a data URL (2 MiB once decoded), or nothing.
            'logo' => ['nullable', 'string', 'max:2900000', 'regex:/^data:image\/(png|jpe?g|gif|webp|svg\+xml);base64,[A-Za-z0-9+\/=\s]+$/'],
            'nif' => ['nullable', 'string', 'max:64'],
            'rccm' => ['nullable', 'string', 'max:64'],
            'description_facture' => ['nullable', 'string', 'max:255'],
            'description_bordereau' => ['nullable', 'string', 'max:255'],
            'description_recu' => ['nullable', 'string', 'max:255'],
            'footer_facture' => ['nullable', 'string', 'max:1000'],
            'footer_bordereau' => ['nullable', 'string', 'max:1000'],
            'footer_recu' => ['nullable', 'string', 'max:1000'],
            'couleur_principale' => ['nullable', 'string', self::COLOUR],
            'couleur_secondaire' => ['nullable', 'string', self::COLOUR],
            'devise' => ['nullable', 'string', 'max:32'],
            // Prefixed to local phone numbers in WhatsApp reminders.
            'indicatif_pays' => ['nullable', 'string', 'regex:/^[0-9]{1,4}$/'],
            'format_facture' => ['nullable', 'in:80mm,A4,A5'],
            'is_active' => ['sometimes', 'boolean'],
        ];
    }

    public function messages(): array
    {
        return self::fieldMessages();
    }

    public static function fieldMessages(): array
    {
        return [
            'indicatif_pays.regex' => "L'indicatif du pays s'écrit avec 1 à 4 chiffres (ex. 223).",
            'logo.regex' => 'Le logo doit être une image (PNG, JPG, SVG).',
            'logo.max' => "L'image du logo ne doit pas dépasser 2 Mo.",
            'couleur_principale.regex' => 'La couleur principale doit être au format #rrggbb.',
            'couleur_secondaire.regex' => 'La couleur secondaire doit être au format #rrggbb.',
        ];
    }

    /** Validated fields, empty texts replaced by the documents' defaults. */
    public function boutiqueFields(array $defaults): array
    {
        $fields = $this->validated();
        foreach ($defaults as $key => $default) {
            if (array_key_exists($key, $fields) && ($fields[$key] === null || $fields[$key] === '')) {
                $fields[$key] = $default;
            }
        }

        return $fields;
    }
}
