<?php

namespace App\Support;

/** Prices as the screens pick them: the first one actually set. */
final class Price
{
    /** The first positive price of the list, in order of preference; null when none is. */
    public static function firstPositive(mixed ...$prices): ?float
    {
        foreach ($prices as $price) {
            if ($price !== null && (float) $price > 0) {
                return (float) $price;
            }
        }

        return null;
    }
}
