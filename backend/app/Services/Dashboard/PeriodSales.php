<?php

namespace App\Services\Dashboard;

use App\Models\Boutique;
use App\Models\Vente;
use Carbon\CarbonInterface;
use Illuminate\Database\Eloquent\Builder;

/**
 * What a period counts, the same for the dashboards, the reports and the cash
 * closing: effective sales (no proformas, no cancelled sales) dated inside the
 * period, at their net amount. A return rectifies the sale's own total, so
 * summing `montant_total` deducts it.
 */
class PeriodSales
{
    /** Every sale that counts, whatever its date. */
    public function all(Boutique $boutique): Builder
    {
        return Vente::query()->ofBoutique($boutique)->effective();
    }

    /** Sales dated from $from (included) to $to (excluded). */
    public function between(Boutique $boutique, CarbonInterface $from, CarbonInterface $to): Builder
    {
        return $this->all($boutique)
            ->where('date_vente', '>=', $from->format('Y-m-d H:i:s'))
            ->where('date_vente', '<', $to->format('Y-m-d H:i:s'));
    }
}
