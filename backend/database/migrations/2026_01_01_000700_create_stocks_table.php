<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('stocks')) {
            return;
        }
        Schema::create('stocks', function (Blueprint $table) {
            $table->id();
            $table->foreignId('produit_id')->constrained()->cascadeOnDelete();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->decimal('quantite', 15, 3)->default(0);
            $table->decimal('prix_vente', 15, 2)->default(0);
            $table->decimal('prix_achat', 15, 2)->default(0);
            $table->dateTime('date_reapprovisionnement')->nullable();
            $table->text('description')->nullable();
            $table->timestamps();
            $table->unique(['produit_id', 'boutique_id']);
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('stocks');
    }
};
