<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

// The IMEI or serial number of each phone sold, one row per unit.
return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('vente_imeis')) {
            return;
        }
        Schema::create('vente_imeis', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained('boutiques')->cascadeOnDelete();
            $table->foreignId('vente_id')->constrained('ventes')->cascadeOnDelete();
            $table->foreignId('produit_id')->constrained('produits');
            $table->string('imei', 64);
            $table->timestamps();
            // Looked up by number at every sale: an IMEI is sold once while its sale stands.
            $table->index('imei');
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('vente_imeis');
    }
};
