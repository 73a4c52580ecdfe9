<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('mouvements_stock')) {
            return;
        }
        // Every change of a stock quantity, signed (+ in, - out); the product
        // sheet lists them as `inventaires`.
        Schema::create('mouvements_stock', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->foreignId('produit_id')->constrained()->cascadeOnDelete();
            $table->foreignId('user_id')->nullable()->constrained()->nullOnDelete();
            $table->foreignId('vente_id')->nullable()->constrained()->nullOnDelete();
            // ajout, vente, retour, annulation, ajustement, transfert_sortie, transfert_entree
            $table->string('type', 32)->index();
            $table->decimal('quantite', 15, 3);
            $table->decimal('stock_avant', 15, 3)->default(0);
            $table->decimal('stock_apres', 15, 3)->default(0);
            $table->decimal('prix_achat', 15, 2)->nullable();
            $table->text('description')->nullable();
            $table->dateTime('date')->index();
            $table->timestamps();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('mouvements_stock');
    }
};
