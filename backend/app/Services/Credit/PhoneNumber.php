<?php

namespace App\Services\Credit;

/**
 * A customer's phone as WhatsApp's click-to-chat wants it: digits only, with
 * the country code. Local numbers get the shop's country code (setting).
 */
class PhoneNumber
{
    /** @param string|null $countryCode the boutique's code; the setting's when none */
    public function international(?string $telephone, ?string $countryCode = null): ?string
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
        $code = $countryCode ?: (string) config('korvel.phone_country_code', '223');

        return strlen($digits) <= 10 ? $code.$digits : $digits;
    }
}
