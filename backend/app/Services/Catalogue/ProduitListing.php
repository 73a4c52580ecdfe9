<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use DateTimeImmutable;
use DateTimeZone;
use Illuminate\Support\Facades\DB;

/**
 * The boutique's whole catalogue as GET /produits lists it, as plain arrays:
 * the same products as ProduitCatalogue (created here or stocked here),
 * shaped as ProduitResource shapes them less the record timestamps no list
 * reads. Point of sale and offline copy load this list whole, so models are
 * skipped.
 */
class ProduitListing
{
    private DateTimeZone $zone;

    /** @var array<string, string> UTC offset per stored minute */
    private array $offsets = [];

    public function __construct(private ProductImageStore $images)
    {
        $this->zone = new DateTimeZone(config('app.timezone'));
    }

    /** @return list<array> ordered by name */
    public function of(Boutique $boutique): array
    {
        // Three plain reads joined here: SQLite's plan for one query joining all three is several times slower.
        $stocks = DB::table('stocks')->where('boutique_id', $boutique->id)
            ->get(['id', 'produit_id', 'quantite', 'prix_vente', 'prix_achat', 'date_reapprovisionnement', 'description'])->all();
        $stocks = array_combine(array_column($stocks, 'produit_id'), $stocks);
        $produits = DB::table('produits')
            ->whereNull('deleted_at')
            ->where(fn ($q) => $q
                ->where('boutique_id', $boutique->id)
                ->orWhereIn('id', DB::table('stocks')->select('produit_id')->where('boutique_id', $boutique->id)))
            ->orderBy('nom')
            ->orderBy('id')
            ->get(['id', 'nom', 'reference', 'code_barre', 'description', 'image', 'categorie_id', 'prix_vente', 'prix_detail',
                'prix_master', 'prix_achat', 'quantite', 'config', 'offline_id', 'boutique_id'])->all();
        $categories = $this->categories(array_values(array_unique(array_filter(array_column($produits, 'categorie_id')))));

        $list = [];
        foreach ($produits as $row) {
            $stock = $stocks[$row->id] ?? null;
            $list[] = [
                'id' => (int) $row->id,
                'nom' => $row->nom,
                'reference' => $row->reference,
                'code_barre' => $row->code_barre,
                'description' => $row->description,
                'image' => $row->image === null ? null : $this->images->url($row->image),
                'categorie_id' => $row->categorie_id === null ? null : (int) $row->categorie_id,
                'categorie' => $categories[$row->categorie_id] ?? null,
                'prix_vente' => (float) $row->prix_vente,
                'prix_detail' => (float) $row->prix_detail,
                'prix_master' => (float) $row->prix_master,
                'prix_achat' => (float) $row->prix_achat,
                'quantite' => (float) $row->quantite,
                'config' => $row->config === null ? null : json_decode($row->config, true),
                'stock' => $stock === null ? null : [
                    'id' => (int) $stock->id,
                    'produit_id' => (int) $row->id,
                    'boutique_id' => $boutique->id,
                    'quantite' => (float) $stock->quantite,
                    'prix_vente' => (float) $stock->prix_vente,
                    'prix_achat' => (float) $stock->prix_achat,
                    'date_reapprovisionnement' => $stock->date_reapprovisionnement === null ? null : $this->iso($stock->date_reapprovisionnement),
                    'description' => $stock->description,
                ],
                'offline_id' => $row->offline_id,
                'boutique_id' => (int) $row->boutique_id,
            ];
        }

        return $list;
    }

    /** @return array<int, array{id: int, nom: string}> by id, binned ones included as the model's relation does */
    private function categories(array $ids): array
    {
        $categories = [];
        foreach (array_chunk($ids, 500) as $chunk) {
            foreach (DB::table('categories')->whereIn('id', $chunk)->get(['id', 'nom']) as $row) {
                $categories[$row->id] = ['id' => (int) $row->id, 'nom' => $row->nom];
            }
        }

        return $categories;
    }

    /**
     * A stored timestamp in ISO 8601 with the application's offset, as the models
     * write it. The offset is looked up once per minute: it never changes within one.
     */
    private function iso(string $stored): string
    {
        if (strlen($stored) !== 19 || $stored[10] !== ' ') {
            return (new DateTimeImmutable($stored, $this->zone))->setTimezone($this->zone)->format(DATE_ATOM);
        }
        $offset = $this->offsets[substr($stored, 0, 16)] ??= (new DateTimeImmutable($stored, $this->zone))->format('P');

        return substr($stored, 0, 10).'T'.substr($stored, 11).$offset;
    }
}
