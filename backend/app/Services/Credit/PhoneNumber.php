<?php

namespace App\Services\Credit;

/**
 * A customer's phone as WhatsApp's click-to-chat wants it: digits only, with
 * the country code. Local numbers get the boutique's country code.
 */
class PhoneNumber
{
    public function international(?string $telephone, string $countryCode): ?string
    {
        $raw = trim((string) $telephone);
        $digits = preg_replace('/\D+/', '', $raw);
        if ($digits === '' || strlen($digits) < 8) {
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
}
