<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\Stock;
use Illuminate\Database\Eloquent\Builder;

/**
 * The products a boutique works with: those created in it and those it holds
 * a stock of (received by transfer), each loaded with its category and the
 * boutique's own stock row.
 */
class ProduitCatalogue
{
    public function query(Boutique $boutique): Builder
    {
        return Produit::query()
            ->where(fn (Builder $q) => $q
                ->where('produits.boutique_id', $boutique->id)
                // An id list rather than a per-product test: both sides then use an index,
                // instead of a scan of every boutique's products.
                ->orWhereIn('produits.id', Stock::query()->select('produit_id')->where('boutique_id', $boutique->id)))
            ->with($this->relations($boutique));
    }

    /**
     * The products among $ids the boutique works with. For a few ids, a test of each one's
     * stock row here is far cheaper than building the list of every product stocked here.
     *
     * @param list<int> $ids
     */
    public function byIds(Boutique $boutique, array $ids): Builder
    {
        return Produit::query()
            ->whereIn('produits.id', $ids)
            ->where(fn (Builder $q) => $q
                ->where('produits.boutique_id', $boutique->id)
                ->orWhereExists(fn ($stock) => $stock->from('stocks')
                    ->whereColumn('stocks.produit_id', 'produits.id')
                    ->where('stocks.boutique_id', $boutique->id)))
            ->with($this->relations($boutique));
    }

    public function find(Boutique $boutique, int $id): Produit
    {
        return $this->byIds($boutique, [$id])->findOrFail($id);
    }

    public function findTrashed(Boutique $boutique, int $id): Produit
    {
        return $this->byIds($boutique, [$id])->onlyTrashed()->findOrFail($id);
    }

    private function relations(Boutique $boutique): array
    {
        return ['categorie', 'stocks' => fn ($s) => $s->where('boutique_id', $boutique->id)];
    }
}
