<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Support\Facades\DB;

return new class extends Migration {
    private const TABLES = ['categories', 'produits'];

    // A category or product queued offline is created once per boutique, even when two syncs
    // of the same queue overlap. Copies made before (a lost reply replayed) keep their data
    // and lose only the offline id, the first one keeping it.
    public function up(): void
    {
        foreach (self::TABLES as $table) {
            DB::statement("UPDATE $table SET offline_id = NULL WHERE offline_id IS NOT NULL AND id NOT IN (
                SELECT MIN(id) FROM $table WHERE offline_id IS NOT NULL GROUP BY boutique_id, offline_id)");
            DB::statement("CREATE UNIQUE INDEX IF NOT EXISTS {$table}_boutique_offline_unique ON $table (boutique_id, offline_id)");
        }
    }

    public function down(): void
    {
        foreach (self::TABLES as $table) {
            DB::statement("DROP INDEX IF EXISTS {$table}_boutique_offline_unique");
        }
    }
};
