<?php

namespace App\Services\Sales;

use App\Models\Boutique;
use App\Models\Client;

/**
 * The customer of a sale, from what the cashier typed: the boutique's
 * customer with the same phone number (spaces, dots and dashes ignored),
 * else, without a phone, the one with the same name; created when none
 * matches. A walk-in customer (no phone, placeholder name) has no record.
 */
class CustomerResolver
{
    /** Names the counter screens send when nothing was typed. */
    private const PLACEHOLDERS = ['anonyme', 'client de passage', 'session pompe', 'client vetement'];

    /** No name, or the placeholder a counter screen sends when none was typed. */
    public static function isWalkIn(?string $nom): bool
    {
        $nom = trim((string) $nom);

        return $nom === '' || in_array(mb_strtolower($nom), self::PLACEHOLDERS, true);
    }

    public function resolve(Boutique $boutique, ?string $nom, ?string $telephone, ?string $adresse): ?Client
    {
        $nom = trim((string) $nom);
        $anonyme = self::isWalkIn($nom);
        $digits = preg_replace('/[\s.\-]/', '', (string) $telephone);

        if ($digits !== '') {
            $client = Client::query()->ofBoutique($boutique)
                ->whereRaw("REPLACE(REPLACE(REPLACE(telephone, ' ', ''), '.', ''), '-', '') = ?", [$digits])
                ->orderBy('id')->first();
        } elseif (!$anonyme) {
            $client = Client::query()->ofBoutique($boutique)
                ->whereRaw('LOWER(nom) = ?', [mb_strtolower($nom)])
                ->orderBy('id')->first();
        } else {
            return null;
        }

        $adresse = trim((string) $adresse) ?: null;
        if ($client === null) {
            return Client::query()->create([
                'boutique_id' => $boutique->id,
                'nom' => $anonyme ? 'Client '.trim((string) $telephone) : $nom,
                'telephone' => $digits === '' ? null : trim((string) $telephone),
                'adresse' => $adresse,
            ]);
        }
        if ($client->adresse === null && $adresse !== null) {
            $client->adresse = $adresse;
            $client->save();
        }

        return $client;
    }
}
