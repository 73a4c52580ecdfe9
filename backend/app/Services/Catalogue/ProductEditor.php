<?php

namespace App\Services\Catalogue;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\User;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use App\Support\RecordOnce;
use App\Support\WriteTransaction;
use Illuminate\Http\UploadedFile;
use Illuminate\Support\Carbon;

/** Creates and updates products with their stock in the current boutique. */
class ProductEditor
{
    private const PRICES = ['prix_vente', 'prix_detail', 'prix_master', 'prix_achat'];

    public function __construct(
        private StockService $stock,
        private CategorieResolver $categories,
        private ProductImageStore $images,
        private ProductUnit $units,
    ) {
    }

    /**
     * The initial quantity comes in with its movement. A product sent again with its offline id
     * (a counter's queue replayed after a lost reply) is the one already created.
     *
     * @param array $data validated fields of the product form
     */
    public function create(Boutique $boutique, User $user, array $data, ?UploadedFile $image): Produit
    {
        $offlineId = trim((string) ($data['offline_id'] ?? ''));
        $data = ['offline_id' => $offlineId === '' ? null : $offlineId] + $data;
        if ($offlineId === '') {
            return $this->createNew($boutique, $user, $data, $image);
        }

        return RecordOnce::run(
            fn () => Produit::withTrashed()->ofBoutique($boutique)->where('offline_id', $offlineId)->first(),
            fn () => $this->createNew($boutique, $user, $data, $image),
        );
    }

    private function createNew(Boutique $boutique, User $user, array $data, ?UploadedFile $image): Produit
    {
        $prices = $this->prices($data);
        $stored = $image ? $this->images->store($image) : null;
        try {
            return WriteTransaction::run(function () use ($boutique, $user, $data, $prices, $stored) {
                $quantite = round((float) ($data['quantite'] ?? 0), 3);
                $produit = Produit::query()->create($prices + [
                    'boutique_id' => $boutique->id,
                    'categorie_id' => $this->categories->resolve($boutique, $data['categorie_id'] ?? null)->id,
                    'nom' => $data['nom'],
                    'reference' => $this->text($data['reference'] ?? null),
                    'code_barre' => $this->text($data['code_barre'] ?? null),
                    'description' => $this->text($data['description'] ?? null),
                    'image' => $stored,
                    'quantite' => $quantite,
                    'config' => $data['config'] ?? null,
                    'offline_id' => $data['offline_id'] ?? null,
                ]);
                $this->units->requireValid($produit, $boutique, $quantite, 'quantite', true);
                $stock = $this->stock->stockOf($produit, $boutique);
                $stock->fill(['prix_vente' => $prices['prix_vente'], 'prix_achat' => $prices['prix_achat']])->save();

                if ($quantite > 0) {
                    $this->stock->move($produit, $boutique, $quantite, MouvementType::AJOUT,
                        new StockChange($user, 'Stock initial à la création de l\'article', null, $this->purchaseDate($data)));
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
     * keep the stored prices (the form sends them empty when locked). The
     * stock is never changed here: the form sends back the quantity it loaded,
     * and sales made since then must stay (stock moves through sales, returns,
     * counts, replenishments and transfers, each with its movement).
     */
    public function update(Produit $produit, Boutique $boutique, User $user, array $data, ?UploadedFile $image): Produit
    {
        $old = $produit->image;
        $stored = $image ? $this->images->store($image) : null;

        WriteTransaction::run(function () use ($produit, $boutique, $user, $data, $stored) {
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
