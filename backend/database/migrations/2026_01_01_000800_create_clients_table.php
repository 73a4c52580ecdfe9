<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('clients')) {
            return;
        }
        Schema::create('clients', function (Blueprint $table) {
            $table->id();
            $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
            $table->string('nom');
            $table->string('telephone')->nullable()->index();
            $table->string('email')->nullable();
            $table->string('adresse')->nullable();
            $table->decimal('plafond_credit', 15, 2)->nullable();
            $table->string('nif')->nullable();
            $table->string('rccm')->nullable();
            $table->text('notes')->nullable();
            $table->unsignedInteger('points_fidelite')->default(0);
            $table->timestamps();
            $table->softDeletes();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('clients');
    }
};
