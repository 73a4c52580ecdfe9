<?php

namespace App\Services\Sales;

/** How payment method codes read on documents. */
final class PaymentLabel
{
    private const LABELS = [
        'especes' => 'Espèces',
        'contant' => 'Comptant / Espèces',
        'wave' => 'Wave Mobile Money',
        'om' => 'Orange Money',
        'orange_money' => 'Orange Money',
        'moov' => 'Moov Money',
        'moov_money' => 'Moov Money',
        'momo' => 'Moov Money',
        'mtn_momo' => 'Moov Money',
        'carte' => 'Carte Bancaire',
        'card' => 'Carte Bancaire',
        'cheque' => 'Chèque',
        'credit' => 'Crédit (À terme)',
    ];

    public static function of(?string $code): string
    {
        $code = trim((string) $code);
        if ($code === '') {
            return self::LABELS['especes'];
        }

        return self::LABELS[mb_strtolower($code)] ?? mb_strtoupper($code);
    }
}
