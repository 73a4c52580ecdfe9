<?php

namespace App\Services\Customers;

use App\Models\Boutique;
use App\Models\Client;
use App\Services\Credit\PhoneNumber;
use App\Services\Pdf\FrenchFormat;

/**
 * The WhatsApp reminder of a debtor: the text naming his unpaid invoices and
 * the click-to-chat link. A national number gets the boutique's country code
 * (223 unless the boutique says otherwise).
 */
class DebtReminder
{
    public function __construct(private PhoneNumber $phones)
    {
    }

    /** @param iterable $unpaid sales with montant_restant above 0 */
    public function message(Client $client, Boutique $boutique, float $debt, iterable $unpaid): string
    {
        $lines = [
            "Bonjour M/Mme {$client->nom},",
            '',
            'Sauf erreur de notre part, votre compte présente un solde débiteur total en cours de *'.FrenchFormat::fcfa($debt)."* auprès de *{$boutique->nom}*.",
        ];
        $invoices = [];
        foreach ($unpaid as $vente) {
            $due = CreditTerm::dueDate($vente->date_vente, $vente->date_echeance)->format('d/m/Y');
            $invoices[] = "- Facture #FAC-{$vente->id} du {$vente->date_vente->format('d/m/Y')} (Échéance : $due) : ".FrenchFormat::fcfa($vente->montant_restant);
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
        $number = $this->phones->international($telephone, $boutique->indicatif_pays);

        return $number === null ? null : "https://wa.me/$number?text=".rawurlencode($message);
    }
}
