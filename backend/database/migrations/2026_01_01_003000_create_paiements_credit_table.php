<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('paiements_credit')) {
            return;
        }
        // Repayments of a credit sale after the sale (the down payment stays on the sale).
        // The cash closing counts them on date_paiement by mode_paiement.
        Schema::create('paiements_credit', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->foreignId('vente_id')->constrained()->cascadeOnDelete();
            $table->foreignId('client_id')->nullable()->constrained()->nullOnDelete();
            $table->foreignId('user_id')->nullable()->constrained()->nullOnDelete();
            $table->decimal('montant', 15, 2);
            $table->date('date_paiement')->index();
            // "Espèces", "Mobile Money", "Virement" or "Chèque"
            $table->string('mode_paiement', 32);
            $table->text('notes')->nullable();
            $table->timestamps();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('paiements_credit');
    }
};
