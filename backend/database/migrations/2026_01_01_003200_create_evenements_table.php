<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('evenements')) {
            return;
        }
        // What happened after a sale, with what its accounting entry needs: who, when,
        // the amounts, the payment mode and the sale (or transfer) it concerns.
        Schema::create('evenements', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            // retour, annulation, conversion, versement, transfert
            $table->string('type', 32)->index();
            $table->foreignId('vente_id')->nullable()->constrained()->nullOnDelete();
            $table->foreignId('paiement_credit_id')->nullable()->constrained('paiements_credit')->nullOnDelete();
            $table->foreignId('transfert_id')->nullable()->constrained()->nullOnDelete();
            $table->foreignId('user_id')->nullable()->constrained()->nullOnDelete();
            $table->dateTime('date')->index();
            // The money that changed hands (refund, repayment, cash taken); 0 when none did.
            $table->decimal('montant', 15, 2)->default(0);
            $table->string('mode_paiement', 32)->nullable();
            // The other amounts of the entry (old and new totals, debt change, purchase value ...).
            $table->json('details')->nullable();
            $table->timestamps();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('evenements');
    }
};
