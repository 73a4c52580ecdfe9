<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('annees_vente')) {
            return;
        }
        // Fiscal years of an owner's network. Sales and entries are filtered by their dates,
        // never linked to a year, so deleting a year deletes nothing else.
        Schema::create('annees_vente', function (Blueprint $table) {
            $table->id();
            $table->foreignId('owner_id')->constrained('users')->cascadeOnDelete();
            $table->unsignedSmallInteger('annee');
            $table->boolean('is_active')->default(false);
            $table->timestamps();
            $table->unique(['owner_id', 'annee']);
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('annees_vente');
    }
};
