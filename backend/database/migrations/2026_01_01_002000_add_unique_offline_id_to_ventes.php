<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Support\Facades\DB;

return new class extends Migration {
    // A sale queued offline is recorded once, even when two syncs of the same
    // queue overlap. Sales made online have no offline id (NULLs never clash).
    public function up(): void
    {
        DB::statement('CREATE UNIQUE INDEX IF NOT EXISTS ventes_boutique_offline_unique ON ventes (boutique_id, offline_id)');
    }

    public function down(): void
    {
        DB::statement('DROP INDEX IF EXISTS ventes_boutique_offline_unique');
    }
};
