<?php

namespace App\Support;

use Closure;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\QueryException;

/**
 * A create keyed by the offline id the sender chose (a sale, a category or a
 * product made at a counter that may resend it after a lost reply): the
 * record already there is answered instead of a second one. The unique
 * index on the offline id settles two copies arriving at once.
 */
final class RecordOnce
{
    /**
     * @template T of Model
     * @param Closure(): ?T $find the record already made with this offline id
     * @param Closure(): T $create
     * @return T
     */
    public static function run(Closure $find, Closure $create): Model
    {
        if ($existing = $find()) {
            return $existing;
        }
        try {
            return $create();
        } catch (QueryException $e) {
            // Another request recorded the same one meanwhile: the unique offline id refused this copy.
            return $find() ?? throw $e;
        }
    }
}
