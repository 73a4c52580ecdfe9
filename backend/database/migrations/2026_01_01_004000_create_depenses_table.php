<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('depenses')) {
            return;
        }
        // Operating charges: amount, mode, type, date and boutique are what the accounting entry needs.
        Schema::create('depenses', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->foreignId('user_id')->nullable()->constrained()->nullOnDelete();
            $table->string('type', 32);
            $table->decimal('montant', 15, 2);
            $table->string('mode_paiement', 32);
            $table->string('beneficiaire')->nullable();
            $table->string('reference_piece')->nullable();
            $table->text('description')->nullable();
            $table->date('date');
            $table->timestamps();
            $table->index(['boutique_id', 'date']);
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('depenses');
    }
};
