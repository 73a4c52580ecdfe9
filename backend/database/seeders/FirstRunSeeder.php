<?php

namespace Database\Seeders;

use App\Models\Boutique;
use App\Models\Nature;
use App\Models\User;
use Illuminate\Database\Seeder;
use Illuminate\Support\Facades\Hash;

/**
 * What a first run needs: the natures, the owner account (from settings) and
 * a first boutique for it. Only creates what is missing, never overwrites.
 */
class FirstRunSeeder extends Seeder
{
    public function run(): void
    {
        foreach (NatureCatalogue::NATURES as $nature) {
            Nature::query()->firstOrCreate(['slug' => $nature['slug']], [
                'name' => $nature['name'],
                'description' => $nature['description'],
                'is_active' => true,
                'config' => ['units' => $nature['units'], 'unit_label' => $nature['unit_label']],
            ]);
        }

        $owner = User::query()->where('role', 'admin')->orderBy('id')->first();
        if ($owner === null) {
            $settings = config('korvel.owner');
            $owner = User::query()->create([
                'name' => $settings['name'],
                'email' => strtolower(trim($settings['email'])),
                'password' => Hash::make($settings['password']),
                'role' => 'admin',
                'is_active' => true,
                'permissions' => array_fill_keys(User::PERMISSIONS, true),
            ]);
            $this->log('Compte propriétaire créé : '.$owner->email);
        }

        if (!Boutique::query()->where('owner_id', $owner->id)->exists()) {
            Boutique::query()->create(Boutique::DEFAULTS + [
                'owner_id' => $owner->id,
                'nature_id' => Nature::query()->where('slug', Nature::DEFAULT_SLUG)->value('id'),
                'nom' => config('korvel.first_boutique'),
                'is_parent' => true,
                'is_active' => true,
            ]);
            $this->log('Première boutique créée : '.config('korvel.first_boutique'));
        }
    }

    private function log(string $line): void
    {
        $this->command?->getOutput()->writeln($line);
    }
}
