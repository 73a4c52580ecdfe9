<?php

namespace App\Services\Dashboard;

use App\Models\Boutique;
use App\Models\Categorie;
use App\Services\Catalogue\ProduitCatalogue;
use App\Services\Stock\StockValuation;

/** Catalogue and stock figures of the home dashboard, with the network's active fiscal year. */
class BoutiqueSummary
{
    public function __construct(private ProduitCatalogue $catalogue, private StockValuation $valuation, private FiscalYears $years)
    {
    }

    public function of(Boutique $boutique): array
    {
        return [
            'produit_count' => $this->catalogue->query($boutique)->count(),
            'categorie_count' => Categorie::query()->ofBoutique($boutique)->count(),
            'total_stock' => $this->valuation->of($boutique)['total_valeur_vente'],
            'annee_active' => $this->years->active($boutique->owner_id),
        ];
    }
}
