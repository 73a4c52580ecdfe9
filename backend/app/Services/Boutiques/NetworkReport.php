<?php

namespace App\Services\Boutiques;

use App\Models\User;
use App\Models\Vente;
use Illuminate\Support\Facades\DB;

/** Sales count, revenue and staff of each boutique of the network. */
class NetworkReport
{
    public function of(User $user): array
    {
        $boutiques = $user->accessibleBoutiques()->with('nature')->orderBy('id')->get();
        $ids = $boutiques->modelKeys();
        $sales = Vente::query()->effective()->whereIn('boutique_id', $ids)
            ->groupBy('boutique_id')
            ->select('boutique_id', DB::raw('COUNT(*) AS sales_count'), DB::raw('COALESCE(SUM(montant_total), 0) AS revenue'))
            ->get()->keyBy('boutique_id');
        $staff = User::query()->whereIn('boutique_id', $ids)->groupBy('boutique_id')
            ->select('boutique_id', DB::raw('COUNT(*) AS users_count'))->pluck('users_count', 'boutique_id');

        return $boutiques->map(fn ($b) => [
            'id' => $b->id,
            'nom' => $b->nom,
            'nature' => $b->nature ? ['id' => $b->nature->id, 'name' => $b->nature->name, 'slug' => $b->nature->slug] : null,
            'sales_count' => (int) ($sales[$b->id]->sales_count ?? 0),
            'revenue' => round((float) ($sales[$b->id]->revenue ?? 0), 2),
            'users_count' => (int) ($staff[$b->id] ?? 0),
        ])->values()->all();
    }
}
