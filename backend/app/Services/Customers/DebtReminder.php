<?php

namespace App\Services\Customers;

use App\Models\Boutique;
use App\Models\Client;

/**
 * The WhatsApp reminder of a debtor: the text naming his unpaid invoices and
 * the click-to-chat link. A national number gets the boutique's country code
 * (223 unless the boutique says otherwise).
 */
class DebtReminder
{
    /** @param iterable $unpaid sales with montant_restant above 0 */
    public function message(Client $client, Boutique $boutique, float $debt, iterable $unpaid): string
    {
        $lines = [
            "Bonjour M/Mme {$client->nom},",
            '',
            'Sauf erreur de notre part, votre compte présente un solde débiteur total en cours de *'.self::amount($debt)."* auprès de *{$boutique->nom}*.",
        ];
        $invoices = [];
        foreach ($unpaid as $vente) {
            $due = CreditTerm::dueDate($vente->date_vente, $vente->date_echeance)->format('d/m/Y');
            $invoices[] = "- Facture #FAC-{$vente->id} du {$vente->date_vente->format('d/m/Y')} (Échéance : $due) : ".self::amount($vente->montant_restant);
        }
        if ($invoices !== []) {
            array_push($lines, '', '*Détail des factures :*', ...$invoices);
        }
        array_push($lines, '', 'Merci de bien vouloir passer régulariser ce montant à votre convenance.', '', 'Cordialement,', "*{$boutique->nom}*");

        return implode("\n", $lines);
    }

    /** The click-to-chat address, or null without a usable phone number. */
    public function link(?string $telephone, Boutique $boutique, string $message): ?string
    {
        $number = self::internationalNumber($telephone, $boutique->indicatif_pays ?: '223');

        return $number === null ? null : "https://wa.me/$number?text=".rawurlencode($message);
    }

    /**
     * Digits only, with the country code: a number typed with "+" or "00" is
     * already international; national numbers of the zone have 8 to 10 digits
     * and get the code; longer ones already carry it.
     */
    public static function internationalNumber(?string $telephone, string $countryCode): ?string
    {
        $raw = trim((string) $telephone);
        $digits = preg_replace('/\D/', '', $raw);
        if ($digits === '') {
            return null;
        }
        if (str_starts_with($raw, '+')) {
            return $digits;
        }
        if (str_starts_with($digits, '00')) {
            return substr($digits, 2);
        }

        return strlen($digits) <= 10 ? $countryCode.$digits : $digits;
    }

    /** French digit grouping (narrow no-break spaces) and " FCFA". */
    private static function amount(float $value): string
    {
        return number_format($value, 0, ',', "\u{202F}").' FCFA';
    }
}
