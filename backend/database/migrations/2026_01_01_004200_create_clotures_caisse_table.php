<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('clotures_caisse')) {
            return;
        }
        // The day's cash closing, once per boutique and day: the flows as computed at closing
        // time, the count and the difference, which the accounting entry of a gap derives from.
        Schema::create('clotures_caisse', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->foreignId('rapport_id')->constrained('rapports_journaliers')->cascadeOnDelete();
            $table->foreignId('user_id')->nullable()->constrained()->nullOnDelete();
            $table->date('date');
            $table->decimal('fond_de_caisse', 15, 2)->default(0);
            $table->decimal('ventes_especes', 15, 2)->default(0);
            $table->decimal('recouvrements_especes', 15, 2)->default(0);
            $table->decimal('depenses_especes', 15, 2)->default(0);
            $table->decimal('solde_theorique', 15, 2)->default(0);
            $table->decimal('especes_physique', 15, 2)->default(0);
            $table->decimal('ecart_caisse', 15, 2)->default(0);
            $table->json('billetage');
            $table->text('notes')->nullable();
            $table->timestamps();
            $table->unique(['boutique_id', 'date']);
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('clotures_caisse');
    }
};
