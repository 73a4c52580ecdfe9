<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('produits')) {
            return;
        }
        // A product is created in one boutique (boutique_id); its quantities
        // and current prices per boutique live in stocks.
        Schema::create('produits', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->foreignId('categorie_id')->nullable()->constrained('categories')->nullOnDelete();
            $table->string('nom');
            $table->string('reference')->nullable()->index();
            $table->string('code_barre')->nullable()->index();
            $table->text('description')->nullable();
            $table->string('image')->nullable();
            $table->decimal('prix_vente', 15, 2)->default(0);
            $table->decimal('prix_detail', 15, 2)->default(0);
            $table->decimal('prix_master', 15, 2)->default(0);
            $table->decimal('prix_achat', 15, 2)->default(0);
            // Fuel and fabric sell by the litre and the metre: quantities keep decimals.
            $table->decimal('quantite', 15, 3)->default(0);
            $table->json('config')->nullable();
            $table->string('offline_id')->nullable()->index();
            $table->timestamps();
            $table->softDeletes();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('produits');
    }
};
