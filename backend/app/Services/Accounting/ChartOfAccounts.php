<?php

namespace App\Services\Accounting;

use App\Models\Compte;
use App\Models\Journal;
use App\Support\WriteTransaction;

/**
 * The standard SYSCOHADA revised accounts every boutique shares (at least
 * every account a posting uses) and the journals. install() adds what is
 * missing and never changes an existing row, so it can run again.
 */
final class ChartOfAccounts
{
    public const CLASSES = [
        1 => 'Ressources Durables',
        2 => 'Actif Immobilisé',
        3 => 'Stocks',
        4 => 'Tiers',
        5 => 'Trésorerie',
        6 => "Charges d'Exploitation",
        7 => "Produits d'Exploitation",
        8 => 'Hors Activités Ordinaires',
    ];

    /** numero => [libelle, type] (the normal side follows the type). */
    public const ACCOUNTS = [
        '101' => ['Capital social', 'passif'],
        '104' => ["Compte de l'exploitant", 'passif'],
        '121' => ['Report à nouveau créditeur', 'passif'],
        '129' => ['Report à nouveau débiteur', 'actif'],
        '131' => ['Résultat net : Bénéfice', 'passif'],
        '139' => ['Résultat net : Perte', 'actif'],
        '162' => ['Emprunts auprès des établissements de crédit', 'passif'],
        '181' => ['Comptes de liaison des établissements', 'passif'],
        '213' => ['Logiciels et sites internet', 'actif'],
        '231' => ['Bâtiments', 'actif'],
        '241' => ['Matériel et outillage', 'actif'],
        '244' => ['Matériel et mobilier', 'actif'],
        '245' => ['Matériel de transport', 'actif'],
        '311' => ['Marchandises', 'actif'],
        '401' => ['Fournisseurs, dettes en compte', 'passif'],
        '409' => ['Fournisseurs débiteurs', 'actif'],
        '411' => ['Clients', 'actif'],
        '419' => ['Clients créditeurs', 'passif'],
        '421' => ['Personnel, avances et acomptes', 'actif'],
        '422' => ['Personnel, rémunérations dues', 'passif'],
        '431' => ['Sécurité sociale', 'passif'],
        '441' => ['État, impôt sur les bénéfices', 'passif'],
        '443' => ['État, TVA facturée', 'passif'],
        '445' => ['État, TVA récupérable', 'actif'],
        '471' => ['Débiteurs et créditeurs divers', 'actif'],
        '513' => ['Chèques à encaisser', 'actif'],
        '521' => ['Banques locales', 'actif'],
        '552' => ['Monnaie électronique - téléphone portable', 'actif'],
        '5521' => ['Wave', 'actif'],
        '5522' => ['Orange Money', 'actif'],
        '5523' => ['Moov Money', 'actif'],
        '561' => ['Crédits de trésorerie', 'passif'],
        '571' => ['Caisse', 'actif'],
        '585' => ['Virements de fonds', 'actif'],
        '601' => ['Achats de marchandises', 'charge'],
        '6031' => ['Variations des stocks de marchandises', 'charge'],
        '6051' => ['Fournitures non stockables - Eau', 'charge'],
        '6052' => ['Fournitures non stockables - Électricité', 'charge'],
        '618' => ['Autres frais de transport', 'charge'],
        '6222' => ['Locations de bâtiments', 'charge'],
        '631' => ['Frais bancaires', 'charge'],
        '641' => ['Impôts et taxes directs', 'charge'],
        '658' => ['Charges diverses', 'charge'],
        '661' => ['Rémunérations directes versées au personnel national', 'charge'],
        '681' => ["Dotations aux amortissements d'exploitation", 'charge'],
        '701' => ['Ventes de marchandises', 'produit'],
        '7018' => ['Retours et annulations sur ventes de marchandises', 'produit'],
        '7019' => ['Rabais, remises et ristournes accordés', 'produit'],
        '707' => ['Produits accessoires', 'produit'],
        '758' => ['Produits divers', 'produit'],
        '811' => ['Valeurs comptables des cessions d\'immobilisations', 'charge'],
        '821' => ["Produits des cessions d'immobilisations", 'produit'],
        '831' => ['Charges hors activités ordinaires', 'charge'],
        '841' => ['Produits hors activités ordinaires', 'produit'],
        '891' => ['Impôts sur le résultat', 'charge'],
    ];

    /** code => libelle; OD takes the manual entries. */
    public const JOURNALS = [
        'VT' => 'Journal des ventes',
        'TR' => 'Journal de trésorerie',
        'AC' => 'Journal des achats et charges',
        'ST' => 'Journal des stocks',
        'OD' => 'Opérations diverses',
    ];

    public static function install(): void
    {
        WriteTransaction::run(function () {
            $now = now();
            $known = Compte::query()->whereNull('boutique_id')->pluck('numero')->all();
            foreach (self::ACCOUNTS as $numero => [$libelle, $type]) {
                if (!in_array((string) $numero, $known, true)) {
                    Compte::query()->insert([
                        'numero' => (string) $numero, 'libelle' => $libelle, 'classe' => (int) substr((string) $numero, 0, 1),
                        'type' => $type, 'sens_normal' => self::normalSide($type), 'is_system' => true,
                        'created_at' => $now, 'updated_at' => $now,
                    ]);
                }
            }
            foreach (self::JOURNALS as $code => $libelle) {
                Journal::query()->firstOrCreate(['code' => $code], ['libelle' => $libelle]);
            }
        });
    }

    public static function normalSide(string $type): string
    {
        return in_array($type, ['actif', 'charge'], true) ? 'debit' : 'credit';
    }
}
