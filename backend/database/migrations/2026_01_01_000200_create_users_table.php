<?php

use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\Schema;

return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasTable('users')) {
            return;
        }
        Schema::create('users', function (Blueprint $table) {
            $table->id();
            $table->string('name');
            $table->string('email')->unique();
            $table->string('password');
            $table->string('role', 32)->default('vendeur');
            $table->string('telephone')->nullable();
            $table->boolean('is_active')->default(true);
            // No foreign keys here: boutiques reference their owner in users.
            $table->unsignedBigInteger('owner_id')->nullable()->index();
            $table->unsignedBigInteger('boutique_id')->nullable()->index();
            $table->json('permissions')->nullable();
            $table->rememberToken();
            $table->timestamps();
        });
    }

    public function down(): void
    {
        Schema::dropIfExists('users');
    }
};
