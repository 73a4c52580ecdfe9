<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('rapports_journaliers')) {
            return;
        }
        // One report per boutique and day: the day's figures, frozen once the cash register is closed.
        Schema::create('rapports_journaliers', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->date('date');
            $table->decimal('total_ventes', 15, 2)->default(0);
            $table->decimal('ventes_especes', 15, 2)->default(0);
            $table->decimal('orange_money', 15, 2)->default(0);
            $table->decimal('moov_money', 15, 2)->default(0);
            $table->decimal('wave', 15, 2)->default(0);
            $table->decimal('carte_bancaire', 15, 2)->default(0);
            $table->decimal('ventes_credit', 15, 2)->default(0);
            $table->decimal('recouvrements_especes', 15, 2)->default(0);
            $table->decimal('total_depenses', 15, 2)->default(0);
            $table->decimal('depenses_especes', 15, 2)->default(0);
            $table->decimal('benefice_net', 15, 2)->default(0);
            $table->unsignedInteger('nombre_ventes')->default(0);
            $table->unsignedInteger('nombre_depenses')->default(0);
            $table->string('statut_cloture', 16)->default('ouvert');
            $table->decimal('total_especes_physique', 15, 2)->nullable();
            $table->decimal('ecart_caisse', 15, 2)->default(0);
            $table->timestamp('sent_at')->nullable();
            $table->timestamps();
            $table->unique(['boutique_id', 'date']);
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('rapports_journaliers');
    }
};
