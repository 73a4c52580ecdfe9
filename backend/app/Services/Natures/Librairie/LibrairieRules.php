<?php

namespace App\Services\Natures\Librairie;

use App\Models\Produit;
use App\Services\Natures\NatureRules;
use Illuminate\Validation\Rule;

/** Bookshop: a book's author, ISBN, publisher, year and kind of work in `config`. */
class LibrairieRules extends NatureRules
{
    /** The book form offers no other kind of work. */
    public const TYPES = ['Livre'];

    public function configRules(?Produit $editing): array
    {
        $withConfig = Rule::requiredIf(fn () => request()->filled('config'));

        return [
            'config.auteur' => [$withConfig, 'nullable', 'string', 'max:255'],
            'config.isbn' => ['nullable', 'string', 'max:20', fn ($attribute, $value, $fail) => Isbn::isValid($value)
                ? null : $fail('Le code ISBN doit compter 10 ou 13 chiffres (tirets permis) avec une clé de contrôle juste.')],
            'config.editeur' => ['nullable', 'string', 'max:255'],
            'config.annee_edition' => ['nullable', fn ($attribute, $value, $fail) => self::isYear($value)
                ? null : $fail(sprintf('L\'année d\'édition doit être une année de quatre chiffres, au plus %d.', (int) date('Y') + 1))],
            'config.type_ouvrage' => [$withConfig, 'nullable', 'string', 'in:'.implode(',', self::TYPES)],
        ];
    }

    public function configAttributes(): array
    {
        return ['config.auteur' => 'auteur', 'config.isbn' => 'code ISBN', 'config.editeur' => 'éditeur',
            'config.annee_edition' => 'année d\'édition', 'config.type_ouvrage' => 'type d\'ouvrage'];
    }

    private static function isYear(mixed $value): bool
    {
        $text = is_int($value) ? (string) $value : (is_string($value) ? trim($value) : '');

        return preg_match('/^\d{4}$/', $text) === 1 && (int) $text >= 1000 && (int) $text <= (int) date('Y') + 1;
    }
}
