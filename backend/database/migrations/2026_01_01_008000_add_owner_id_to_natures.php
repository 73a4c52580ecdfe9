<?php

use Database\Seeders\NatureCatalogue;
use Illuminate\Database\Migrations\Migration;
use Illuminate\Database\Schema\Blueprint;
use Illuminate\Support\Facades\DB;
use Illuminate\Support\Facades\Schema;

/**
 * Natures an owner creates are that owner's; the built-in ones (no owner) are
 * shared by every network and read-only. A nature created before this column
 * goes to the one owner who can be told from the data: the owner of every
 * boutique using it, else the only owner account; otherwise it stays shared.
 */
return new class extends Migration {
    public function up(): void
    {
        if (Schema::hasColumn('natures', 'owner_id')) {
            return;
        }
        Schema::table('natures', function (Blueprint $table) {
            $table->unsignedBigInteger('owner_id')->nullable()->index();
        });

        $builtIn = array_column(NatureCatalogue::NATURES, 'slug');
        $owners = DB::table('users')->whereRaw('LOWER(role) = ?', ['admin'])->pluck('id');
        foreach (DB::table('natures')->whereNotIn('slug', $builtIn)->pluck('id') as $natureId) {
            $users = DB::table('boutiques')->where('nature_id', $natureId)->distinct()->pluck('owner_id');
            $owner = match (true) {
                $users->count() === 1 => $users->first(),
                $users->isEmpty() && $owners->count() === 1 => $owners->first(),
                default => null,
            };
            if ($owner !== null) {
                DB::table('natures')->where('id', $natureId)->update(['owner_id' => $owner]);
            }
        }
    }

    public function down(): void
    {
        Schema::table('natures', function (Blueprint $table) {
            $table->dropIndex(['owner_id']);
            $table->dropColumn('owner_id');
        });
    }
};
