<?php

namespace App\Services\Dashboard;

use App\Models\Boutique;
use App\Models\DetailVente;
use App\Models\User;

/** A boutique's figures since it opened, for the owner's boutique dashboard. */
class BoutiqueStats
{
    private const TOP = 5;

    public function __construct(private PeriodSales $sales)
    {
    }

    public function of(Boutique $boutique): array
    {
        $sales = $this->sales->all($boutique);
        $top = DetailVente::query()
            ->ofBoutique($boutique)
            ->whereIn('vente_id', (clone $sales)->select('id'))
            ->whereNotNull('produit_id')
            ->with('produit:id,nom')
            ->groupBy('produit_id')
            ->select('produit_id')
            ->selectRaw('SUM(quantite) AS total_qty, SUM(montant_paye) AS total_amount')
            ->orderByDesc('total_qty')
            ->orderBy('produit_id')
            ->limit(self::TOP)
            ->get();

        return [
            'boutique' => ['id' => $boutique->id, 'nom' => $boutique->nom, 'adresse' => $boutique->adresse],
            'stats' => [
                'sales_count' => (clone $sales)->count(),
                'total_revenue' => round((float) (clone $sales)->sum('montant_total'), 2),
                'users_count' => User::query()->where('boutique_id', $boutique->id)->count(),
                'top_products' => $top->map(fn ($row) => [
                    'produit' => ['id' => $row->produit_id, 'nom' => $row->produit?->nom],
                    'total_qty' => (float) $row->total_qty,
                    'total_amount' => round((float) $row->total_amount, 2),
                ])->all(),
            ],
        ];
    }
}
