<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('ventes')) {
            return;
        }
        // Sales and proformas (is_proforma). montant_restant is what the
        // customer still owes: the source of every debt figure.
        Schema::create('ventes', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->foreignId('user_id')->nullable()->constrained()->nullOnDelete();
            $table->foreignId('client_id')->nullable()->constrained()->nullOnDelete();
            $table->string('client_nom')->nullable();
            $table->string('client_numero')->nullable();
            $table->string('adresse')->nullable();
            $table->dateTime('date_vente')->index();
            $table->date('date_echeance')->nullable();
            $table->decimal('montant_total', 15, 2)->default(0);
            $table->decimal('remise', 15, 2)->default(0);
            $table->decimal('surplus', 15, 2)->default(0);
            $table->decimal('montant_avance', 15, 2)->default(0);
            $table->decimal('montant_restant', 15, 2)->default(0);
            $table->decimal('montant_recu', 15, 2)->default(0);
            $table->decimal('monnaie_rendue', 15, 2)->default(0);
            $table->string('type_paiement', 16)->default('contant');
            $table->string('moyen_paiement', 32)->nullable();
            $table->string('statut', 16)->default('payee')->index();
            $table->boolean('is_proforma')->default(false);
            $table->foreignId('proforma_id')->nullable()->constrained('ventes')->nullOnDelete();
            $table->string('offline_id')->nullable()->index();
            $table->timestamps();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('ventes');
    }
};
