<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        // The chart: system accounts (boutique_id null) shared by every boutique, and each
        // boutique's own sub-accounts.
        if (!Schema::hasTable('comptes')) {
            Schema::create('comptes', function (Blueprint $table) {
                $table->id();
                $table->foreignId('boutique_id')->nullable()->constrained()->cascadeOnDelete();
                $table->string('numero', 16);
                $table->string('libelle');
                $table->unsignedTinyInteger('classe');
                $table->string('type', 8);
                $table->string('sens_normal', 6);
                $table->boolean('is_system')->default(false);
                $table->timestamps();
                $table->unique(['boutique_id', 'numero']);
                $table->index('numero');
            });
        }
        if (!Schema::hasTable('journaux')) {
            Schema::create('journaux', function (Blueprint $table) {
                $table->id();
                $table->string('code', 8)->unique();
                $table->string('libelle');
                $table->timestamps();
            });
        }
        // Amounts in whole FCFA: integers, so that debits equal credits exactly.
        if (!Schema::hasTable('ecritures')) {
            Schema::create('ecritures', function (Blueprint $table) {
                $table->id();
                $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
                $table->foreignId('journal_id')->constrained('journaux');
                $table->foreignId('user_id')->nullable()->constrained()->nullOnDelete();
                $table->string('numero_piece', 32);
                $table->date('date_ecriture');
                $table->string('libelle');
                // What the entry was derived from (null for a manual entry) and that record's id.
                $table->string('source_type', 32)->nullable();
                $table->unsignedBigInteger('source_id')->nullable();
                $table->timestamps();
                $table->unique(['boutique_id', 'numero_piece']);
                $table->index(['boutique_id', 'date_ecriture']);
                $table->index(['boutique_id', 'source_type', 'source_id']);
            });
        }
        if (!Schema::hasTable('ecriture_lignes')) {
            Schema::create('ecriture_lignes', function (Blueprint $table) {
                $table->id();
                $table->foreignId('ecriture_id')->constrained('ecritures')->cascadeOnDelete();
                $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
                $table->foreignId('compte_id')->constrained('comptes');
                $table->string('libelle');
                $table->unsignedBigInteger('debit')->default(0);
                $table->unsignedBigInteger('credit')->default(0);
                $table->index(['boutique_id', 'compte_id']);
            });
        }
        // The last voucher number given per boutique, journal and year.
        if (!Schema::hasTable('numerotation_pieces')) {
            Schema::create('numerotation_pieces', function (Blueprint $table) {
                $table->id();
                $table->foreignId('boutique_id')->constrained()->cascadeOnDelete();
                $table->foreignId('journal_id')->constrained('journaux')->cascadeOnDelete();
                $table->unsignedSmallInteger('annee');
                $table->unsignedInteger('dernier')->default(0);
                $table->unique(['boutique_id', 'journal_id', 'annee']);
            });
        }
    }

    public function down(): void
    {
        foreach (['numerotation_pieces', 'ecriture_lignes', 'ecritures', 'journaux', 'comptes'] as $table) {
            Schema::dropIfExists($table);
        }
    }
};
