<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\User;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use Illuminate\Http\UploadedFile;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\DB;

/** Creates and updates products with their stock in the current boutique. */
class ProductEditor
{
    private const PRICES = ['prix_vente', 'prix_detail', 'prix_master', 'prix_achat'];

    public function __construct(
        private StockService $stock,
        private CategorieResolver $categories,
        private ProductImageStore $images,
    ) {
    }

    /** @param array $data validated fields of the product form */
    public function create(Boutique $boutique, User $user, array $data, ?UploadedFile $image): Produit
    {
        if (!empty($data['offline_id'])) {
            $existing = Produit::withTrashed()->ofBoutique($boutique)->where('offline_id', $data['offline_id'])->first();
            if ($existing !== null) {
                return $existing;
            }
        }

        $prices = $this->prices($data);
        $stored = $image ? $this->images->store($image) : null;
        try {
            return DB::transaction(function () use ($boutique, $user, $data, $prices, $stored) {
                $produit = Produit::query()->create($prices + [
                    'boutique_id' => $boutique->id,
                    'categorie_id' => $this->categories->resolve($boutique, $data['categorie_id'] ?? null)->id,
                    'nom' => $data['nom'],
                    'reference' => $this->text($data['reference'] ?? null),
                    'code_barre' => $this->text($data['code_barre'] ?? null),
                    'description' => $this->text($data['description'] ?? null),
                    'image' => $stored,
                    'quantite' => (float) ($data['quantite'] ?? 0),
                    'config' => $data['config'] ?? null,
                    'offline_id' => $data['offline_id'] ?? null,
                ]);
                $stock = $this->stock->stockOf($produit, $boutique);
                $stock->fill(['prix_vente' => $prices['prix_vente'], 'prix_achat' => $prices['prix_achat']])->save();

                $quantite = (float) ($data['quantite'] ?? 0);
                if ($quantite > 0) {
                    $date = $this->purchaseDate($data);
                    $this->stock->move($produit, $boutique, $quantite, MouvementType::AJOUT,
                        new StockChange($user, 'Stock initial à la création de l\'article', null, $date));
                }

                return $produit;
            });
        } catch (\Throwable $e) {
            $this->images->delete($stored);
            throw $e;
        }
    }

    /**
     * Prices change only for users allowed to change them; empty price fields
     * keep the stored prices (the form sends them empty when locked).
     */
    public function update(Produit $produit, Boutique $boutique, User $user, array $data, ?UploadedFile $image): Produit
    {
        $old = $produit->image;
        $stored = $image ? $this->images->store($image) : null;

        DB::transaction(function () use ($produit, $boutique, $user, $data, $stored) {
            $produit->fill([
                'nom' => $data['nom'],
                'categorie_id' => array_key_exists('categorie_id', $data)
                    ? $this->categories->resolve($boutique, $data['categorie_id'])->id
                    : $produit->categorie_id,
            ]);
            foreach (['reference', 'code_barre', 'description'] as $field) {
                if (array_key_exists($field, $data)) {
                    $produit->{$field} = $this->text($data[$field]);
                }
            }
            if (array_key_exists('config', $data)) {
                $produit->config = $data['config'];
            }
            if ($stored !== null) {
                $produit->image = $stored;
            }

            $stock = $this->stock->stockOf($produit, $boutique);
            if ($user->hasPermission('can_change_prices')) {
                foreach (self::PRICES as $field) {
                    if (isset($data[$field]) && $data[$field] !== '') {
                        $produit->{$field} = (float) $data[$field];
                    }
                }
                if (isset($data['prix_vente']) && $data['prix_vente'] !== '') {
                    $stock->prix_vente = (float) $data['prix_vente'];
                }
                if (isset($data['prix_achat']) && $data['prix_achat'] !== '') {
                    $stock->prix_achat = (float) $data['prix_achat'];
                }
                $stock->save();
            }
            $produit->save();

            if (isset($data['quantite']) && $data['quantite'] !== '' && (float) $data['quantite'] !== (float) $stock->quantite) {
                $this->stock->set($produit, $boutique, (float) $data['quantite'], MouvementType::AJUSTEMENT,
                    new StockChange($user, 'Correction de la quantité depuis la fiche article'));
            }
        });

        if ($stored !== null) {
            $this->images->delete($old);
        }

        return $produit;
    }

    private function prices(array $data): array
    {
        $prices = [];
        foreach (self::PRICES as $field) {
            $prices[$field] = (float) ($data[$field] ?? 0);
        }
        if ($prices['prix_vente'] <= 0) {
            $prices['prix_vente'] = $prices['prix_detail'];
        }
        if ($prices['prix_detail'] <= 0) {
            $prices['prix_detail'] = $prices['prix_vente'];
        }

        return $prices;
    }

    private function purchaseDate(array $data): ?Carbon
    {
        $date = $data['date_achat'] ?? $data['dateAchat'] ?? null;

        return $date ? Carbon::parse($date) : null;
    }

    private function text(mixed $value): ?string
    {
        $value = is_string($value) ? trim($value) : $value;

        return $value === '' || $value === null ? null : (string) $value;
    }
}
