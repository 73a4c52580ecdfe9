<?php

namespace App\Console\Commands;

use App\Services\Accounting\Backfill;
use Illuminate\Console\Command;

/** Gives every recorded event its accounting entry; safe to repeat (posted events are skipped). */
class PostAccountingBackfill extends Command
{
    protected $signature = 'korvel:comptabilite-rattrapage';

    protected $description = 'Passe les écritures comptables des opérations enregistrées qui n\'en ont pas encore';

    public function handle(Backfill $backfill): int
    {
        $this->info($backfill->run().' opération(s) comptabilisée(s).');

        return 0;
    }
}
