<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasColumn('boutiques', 'indicatif_pays')) {
            return;
        }
        // Country calling code put before 8-digit local numbers in WhatsApp reminders (Mali by default).
        Schema::table('boutiques', function (Blueprint $table) {
            $table->string('indicatif_pays', 4)->default('223');
        });
    }

    public function down(): void
    {
        Schema::table('boutiques', function (Blueprint $table) {
            $table->dropColumn('indicatif_pays');
        });
    }
};
