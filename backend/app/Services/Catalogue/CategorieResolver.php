<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use App\Models\Categorie;

/**
 * The category a product goes to. The interface offers "Général" (id 1) when
 * it could not load the boutique's categories, and the offline queue sends
 * id 1 for a product without one: an id that is not one of the boutique's
 * categories lands in the boutique's own "Général".
 */
class CategorieResolver
{
    public const GENERAL = 'Général';

    public function resolve(Boutique $boutique, mixed $id): Categorie
    {
        if (is_numeric($id)) {
            $categorie = Categorie::query()->ofBoutique($boutique)->find((int) $id);
            if ($categorie !== null) {
                return $categorie;
            }
        }

        return Categorie::query()->ofBoutique($boutique)->firstOrCreate(
            ['nom' => self::GENERAL],
            ['boutique_id' => $boutique->id, 'description' => 'Catégorie par défaut']
        );
    }
}
