<?php

namespace App\Services\Accounting;

use App\Models\Journal;
use Illuminate\Support\Facades\DB;

/**
 * Voucher numbers per boutique, journal and year, without gaps: "VT-2026-00042".
 * Called inside the entry's write transaction, which holds the write lock
 * (SQLite) or locks the counter's row (PostgreSQL).
 */
final class VoucherNumbers
{
    public function next(int $boutiqueId, Journal $journal, int $annee): string
    {
        $key = ['boutique_id' => $boutiqueId, 'journal_id' => $journal->id, 'annee' => $annee];
        $row = DB::table('numerotation_pieces')->where($key)->lockForUpdate()->first();
        if ($row === null) {
            // On PostgreSQL two first entries of a year may get here together: the
            // second waits for the first's row instead of failing on the unique key.
            DB::table('numerotation_pieces')->insertOrIgnore($key + ['dernier' => 0]);
            $row = DB::table('numerotation_pieces')->where($key)->lockForUpdate()->first();
        }
        $numero = $row->dernier + 1;
        DB::table('numerotation_pieces')->where('id', $row->id)->update(['dernier' => $numero]);

        return sprintf('%s-%d-%05d', $journal->code, $annee, $numero);
    }
}
