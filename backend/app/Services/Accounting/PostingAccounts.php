<?php

namespace App\Services\Accounting;

/** Which account a payment mode or an expense type moves. */
final class PostingAccounts
{
    public const CAISSE = '571';
    public const CLIENTS = '411';
    public const FOURNISSEURS = '401';
    public const VENTES = '701';
    public const RETOURS_VENTES = '7018';
    public const MARCHANDISES = '311';
    public const VARIATION_STOCKS = '6031';
    public const LIAISON = '181';
    public const CHARGES_DIVERSES = '658';
    public const PRODUITS_DIVERS = '758';

    /** Sale codes, repayment labels and expense modes alike; a credit sale's down payment is cash. */
    private const MODES = [
        'especes' => '571', 'Espèces' => '571', 'credit' => '571',
        'wave' => '5521', 'orange_money' => '5522', 'om' => '5522', 'moov_money' => '5523', 'Mobile Money' => '552',
        'carte' => '521', 'virement' => '521', 'Virement' => '521', 'cheque' => '521', 'Chèque' => '513',
    ];

    /**
     * Goods bought are stocked (311) when received, on the supplier's account: paying an "achat marchandise"
     * settles the supplier (401) and is no charge, so a purchase is never counted twice.
     */
    private const EXPENSES = [
        'loyer' => '6222', 'salaire' => '661', 'électricité' => '6052', 'transport' => '618', 'autres' => '658',
        'achat marchandise' => '401',
    ];

    public static function payment(?string $mode): string
    {
        return self::MODES[$mode ?? 'especes'] ?? self::CAISSE;
    }

    public static function expense(string $type): string
    {
        return self::EXPENSES[$type] ?? self::CHARGES_DIVERSES;
    }

    /** The account facing 311 for a stock movement type. */
    public static function stockCounterpart(string $type): string
    {
        return match ($type) {
            'ajout' => self::FOURNISSEURS,
            'transfert_sortie', 'transfert_entree' => self::LIAISON,
            default => self::VARIATION_STOCKS,
        };
    }
}
