<?php

namespace App\Services\Accounting;

use App\Models\Journal;
use Illuminate\Support\Facades\DB;

/**
 * Voucher numbers per boutique, journal and year, without gaps: "VT-2026-00042".
 * Called inside the entry's write transaction, which holds the write lock.
 */
final class VoucherNumbers
{
    public function next(int $boutiqueId, Journal $journal, int $annee): string
    {
        $key = ['boutique_id' => $boutiqueId, 'journal_id' => $journal->id, 'annee' => $annee];
        $row = DB::table('numerotation_pieces')->where($key)->lockForUpdate()->first();
        if ($row === null) {
            DB::table('numerotation_pieces')->insert($key + ['dernier' => 1]);
            $numero = 1;
        } else {
            $numero = $row->dernier + 1;
            DB::table('numerotation_pieces')->where('id', $row->id)->update(['dernier' => $numero]);
        }

        return sprintf('%s-%d-%05d', $journal->code, $annee, $numero);
    }
}
