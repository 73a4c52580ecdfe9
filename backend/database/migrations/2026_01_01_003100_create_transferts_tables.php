<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('transferts')) {
            return;
        }
        // Stock sent from one boutique of a network to another; boutique_id is the sender
        // (the receiver reads it through boutique_dest_id).
        Schema::create('transferts', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->foreignId('boutique_dest_id')->constrained('boutiques')->cascadeOnDelete();
            $table->foreignId('user_id')->nullable()->constrained()->nullOnDelete();
            $table->string('numero_transfert')->nullable()->unique();
            $table->dateTime('date_transfert')->index();
            $table->text('note')->nullable();
            $table->unsignedInteger('total_articles')->default(0);
            $table->decimal('total_quantite', 15, 3)->default(0);
            $table->decimal('valeur_totale', 15, 2)->default(0);
            $table->timestamps();
            $table->index('boutique_dest_id');
        });
        Schema::create('transfert_details', function (Blueprint $table) {
            $table->id();
            $table->foreignId('transfert_id')->constrained()->cascadeOnDelete();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->foreignId('produit_id')->constrained()->cascadeOnDelete();
            $table->decimal('quantite', 15, 3);
            $table->decimal('prix_achat', 15, 2)->default(0);
            $table->decimal('prix_vente', 15, 2)->default(0);
            $table->timestamps();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('transfert_details');
        Schema::dropIfExists('transferts');
    }
};
