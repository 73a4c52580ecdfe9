<?php

namespace App\Services\Accounting;

use App\Models\ClotureCaisse;
use App\Models\Depense;
use App\Models\Evenement;
use App\Models\MouvementStock;
use App\Models\Vente;
use App\Support\WriteTransaction;
use Illuminate\Database\Eloquent\Builder;

/**
 * Posts the events recorded before the books existed (or while a service
 * posted nothing): each record without its entry gets it, so running it
 * again adds nothing. A sale is posted at the amount it was made for: the
 * first return's former total when it was corrected since.
 */
class Backfill
{
    public function __construct(private LedgerPosting $posting)
    {
    }

    /** @return int the number of records posted */
    public function run(): int
    {
        ChartOfAccounts::install();

        return WriteTransaction::run(function () {
            $count = 0;
            $conversions = Evenement::query()->where('type', Evenement::CONVERSION)->select('vente_id');
            foreach ($this->unposted(Vente::query()->where('is_proforma', false)->whereNotIn('id', $conversions), 'ventes', "'vente'")->cursor() as $vente) {
                $firstReturn = Evenement::query()->where('vente_id', $vente->id)->where('type', Evenement::RETOUR)->orderBy('id')->first();
                $count += $this->posting->sale($vente, $firstReturn ? (float) $firstReturn->details['ancien_total'] : null) ? 1 : 0;
            }
            $events = Evenement::query()->whereIn('type', [Evenement::RETOUR, Evenement::ANNULATION, Evenement::CONVERSION, Evenement::VERSEMENT]);
            foreach ($this->unposted($events, 'evenements', 'evenements.type')->orderBy('id')->cursor() as $evenement) {
                $count += $this->posting->event($evenement) ? 1 : 0;
            }
            foreach ($this->unposted(MouvementStock::query()->whereRaw('ABS(quantite * COALESCE(prix_achat, 0)) >= 0.5'), 'mouvements_stock', "'stock'")->orderBy('id')->cursor() as $mouvement) {
                $count += $this->posting->stock($mouvement) ? 1 : 0;
            }
            foreach ($this->unposted(ClotureCaisse::query(), 'clotures_caisse', "'cloture'")->cursor() as $cloture) {
                $count += $this->posting->closing($cloture) ? 1 : 0;
            }
            foreach ($this->unposted(Depense::query(), 'depenses', "'depense'")->cursor() as $depense) {
                $this->posting->expense($depense);
                $count++;
            }

            return $count;
        });
    }

    /** Records of $table with no entry of the source type given as an SQL expression. */
    private function unposted(Builder $query, string $table, string $sourceType): Builder
    {
        return $query->whereNotExists(fn ($q) => $q->selectRaw('1')->from('ecritures')
            ->whereColumn('ecritures.boutique_id', "$table.boutique_id")
            ->whereColumn('ecritures.source_id', "$table.id")
            ->whereRaw("ecritures.source_type = $sourceType"));
    }
}
