<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('boutiques')) {
            return;
        }
        Schema::create('boutiques', function (Blueprint $table) {
            $table->id();
            $table->foreignId('owner_id')->constrained('users')->cascadeOnDelete();
            $table->foreignId('nature_id')->nullable()->constrained('natures')->nullOnDelete();
            $table->string('nom');
            $table->boolean('is_parent')->default(false);
            $table->boolean('is_active')->default(true);
            $table->string('adresse')->nullable();
            $table->string('telephone')->nullable();
            $table->string('email')->nullable();
            $table->longText('logo')->nullable();
            $table->string('nif')->nullable();
            $table->string('rccm')->nullable();
            $table->string('description_facture')->nullable();
            $table->string('description_bordereau')->nullable();
            $table->string('description_recu')->nullable();
            $table->text('footer_facture')->nullable();
            $table->text('footer_bordereau')->nullable();
            $table->text('footer_recu')->nullable();
            $table->string('couleur_principale', 16)->default('#6b3afd');
            $table->string('couleur_secondaire', 16)->default('#10b981');
            $table->string('devise', 32)->default('FCFA');
            $table->string('format_facture', 8)->default('A4');
            $table->timestamps();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('boutiques');
    }
};
