<?php

namespace App\Services\Stock;

use App\Models\Boutique;
use App\Models\Produit;
use App\Support\Price;
use Illuminate\Support\Collection;
use Illuminate\Support\Facades\DB;

/**
 * Where else in the owner's network a product can be found: the same product
 * stocked in another open boutique, or a product there with the same reference.
 * A blocked boutique cannot serve a customer, so it is left out.
 */
class BranchAvailability
{
    /**
     * @param  Collection<int, Produit>  $produits
     * @return array<int, list<array>> per product id, every other boutique's stock line
     */
    public function forProducts(Boutique $current, Collection $produits): array
    {
        $result = $produits->mapWithKeys(fn (Produit $p) => [$p->id => []])->all();
        $others = Boutique::query()->where('owner_id', $current->owner_id)->whereKeyNot($current->id)
            ->where('is_active', true)->get()->keyBy('id');
        if ($produits->isEmpty() || $others->isEmpty()) {
            return $result;
        }

        $references = $produits->pluck('reference')->filter(fn ($r) => trim((string) $r) !== '')
            ->map(fn ($r) => mb_strtolower(trim($r)))->unique()->values()->all();

        $lines = DB::table('stocks')
            ->join('produits', 'produits.id', '=', 'stocks.produit_id')
            ->whereNull('produits.deleted_at')
            ->whereIn('stocks.boutique_id', $others->keys()->all())
            ->where(function ($q) use ($produits, $references) {
                $q->whereIn('stocks.produit_id', $produits->pluck('id')->all());
                if ($references !== []) {
                    $q->orWhereIn(DB::raw('lower(trim(produits.reference))'), $references);
                }
            })
            ->get(['stocks.boutique_id', 'stocks.produit_id', 'stocks.quantite', 'stocks.prix_vente',
                'produits.reference', 'produits.prix_detail', 'produits.prix_vente as produit_prix_vente']);

        foreach ($produits as $produit) {
            $reference = mb_strtolower(trim((string) $produit->reference));
            $perBoutique = [];
            foreach ($lines as $line) {
                $same = (int) $line->produit_id === $produit->id
                    || ($reference !== '' && mb_strtolower(trim((string) $line->reference)) === $reference);
                if (!$same) {
                    continue;
                }
                $boutique = $others[(int) $line->boutique_id];
                $entry = &$perBoutique[$boutique->id];
                $entry ??= self::emptyEntry($boutique);
                $entry['quantite'] += (float) $line->quantite;
                $entry['prix_vente'] ??= Price::firstPositive($line->prix_vente, $line->prix_detail, $line->produit_prix_vente);
                unset($entry);
            }
            $result[$produit->id] = array_values(array_map(
                fn (array $e) => array_merge($e, ['en_stock' => $e['quantite'] > 0]),
                $perBoutique
            ));
        }

        return $result;
    }

    /** A boutique's line before any stock of the product is counted in it. */
    public static function emptyEntry(Boutique $boutique): array
    {
        return [
            'boutique_id' => $boutique->id,
            'nom' => $boutique->nom,
            'is_parent' => (bool) $boutique->is_parent,
            'adresse' => $boutique->adresse,
            'telephone' => $boutique->telephone,
            'quantite' => 0.0,
            'prix_vente' => null,
            'en_stock' => false,
        ];
    }
}
