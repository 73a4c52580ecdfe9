<?php

namespace Database\Seeders;

/** The business natures the interface knows, with their units of measure. */
final class NatureCatalogue
{
    public const NATURES = [
        ['slug' => 'default', 'name' => 'Commerce Général', 'description' => 'Commerce général et vente au détail.', 'units' => ['unité'], 'unit_label' => 'Unités'],
        ['slug' => 'vetement', 'name' => 'Vêtements & Textile', 'description' => 'Prêt-à-porter, tailles, couleurs et tissus au mètre.', 'units' => ['pièce', 'mètre'], 'unit_label' => 'Mètres'],
        ['slug' => 'carburant', 'name' => 'Station-Service', 'description' => 'Carburants vendus au litre, pompes et relevés de compteurs.', 'units' => ['litre'], 'unit_label' => 'Litres'],
        ['slug' => 'alimentation', 'name' => 'Alimentation', 'description' => "Produits alimentaires avec dates d'expiration.", 'units' => ['unité', 'kg', 'carton'], 'unit_label' => 'Unités'],
        ['slug' => 'quincaillerie', 'name' => 'Quincaillerie', 'description' => 'Outillage, matériaux et fournitures.', 'units' => ['unité', 'kg', 'mètre', 'sac'], 'unit_label' => 'Unités'],
        ['slug' => 'telephonie', 'name' => 'Téléphonie', 'description' => 'Téléphones et appareils suivis par IMEI.', 'units' => ['unité'], 'unit_label' => 'Unités'],
        ['slug' => 'librairie', 'name' => 'Librairie', 'description' => 'Livres, fournitures scolaires et de bureau.', 'units' => ['unité', 'ramette'], 'unit_label' => 'Unités'],
        ['slug' => 'accessoire', 'name' => 'Accessoires', 'description' => 'Accessoires et petits articles.', 'units' => ['unité'], 'unit_label' => 'Unités'],
    ];
}
