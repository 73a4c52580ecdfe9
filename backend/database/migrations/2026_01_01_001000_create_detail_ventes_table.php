<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('detail_ventes')) {
            return;
        }
        Schema::create('detail_ventes', function (Blueprint $table) {
            $table->id();
            $table->foreignId('vente_id')->constrained()->cascadeOnDelete();
            // Repeated from the sale so that every shop table can be scoped alone.
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->foreignId('produit_id')->nullable()->constrained()->nullOnDelete();
            $table->decimal('quantite', 15, 3);
            $table->decimal('prix_unitaire', 15, 2)->default(0);
            $table->decimal('prix_base', 15, 2)->default(0);
            $table->decimal('prix_achat', 15, 2)->default(0);
            $table->decimal('remise', 15, 2)->default(0);
            $table->decimal('surplus', 15, 2)->default(0);
            $table->decimal('surplus_unitaire', 15, 2)->default(0);
            $table->decimal('montant', 15, 2)->default(0);
            $table->decimal('montant_total', 15, 2)->default(0);
            $table->decimal('montant_paye', 15, 2)->default(0);
            $table->timestamps();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('detail_ventes');
    }
};
