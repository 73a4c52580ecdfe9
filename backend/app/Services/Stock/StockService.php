<?php

namespace App\Services\Stock;

use App\Models\Boutique;
use App\Models\MouvementStock;
use App\Models\Produit;
use App\Models\Stock;
use App\Services\Accounting\LedgerPosting;
use App\Support\WriteTransaction;
use Illuminate\Support\Carbon;
use Illuminate\Validation\ValidationException;

/**
 * The one way stock quantities change: each change updates the boutique's
 * stock row and writes its movement in the same transaction, so the product
 * sheet's history always adds up to the quantity on hand.
 */
class StockService
{
    /**
     * Adds (positive) or removes (negative) units. A removal that would take
     * the stock below zero is refused with a 422 naming the product.
     */
    public function move(Produit $produit, Boutique $boutique, float $delta, string $type, StockChange $change): MouvementStock
    {
        return WriteTransaction::run(function () use ($produit, $boutique, $delta, $type, $change) {
            $stock = $this->lockedStock($produit, $boutique);
            $avant = (float) $stock->quantite;
            $apres = round($avant + $delta, 3);
            if ($delta < 0 && $apres < 0) {
                throw ValidationException::withMessages([
                    $change->field ?? 'quantite' => [sprintf(
                        'Stock insuffisant pour « %s ». Disponible : %s, demandé : %s.',
                        $produit->nom,
                        self::format($avant),
                        self::format(-$delta)
                    )],
                ]);
            }

            return $this->write($produit, $boutique, $stock, $avant, $apres, $type, $change);
        });
    }

    /** Sets the quantity on hand (counts, restores); the movement records the gap. */
    public function set(Produit $produit, Boutique $boutique, float $quantite, string $type, StockChange $change): MouvementStock
    {
        return WriteTransaction::run(function () use ($produit, $boutique, $quantite, $type, $change) {
            $stock = $this->lockedStock($produit, $boutique);

            return $this->write($produit, $boutique, $stock, (float) $stock->quantite, round($quantite, 3), $type, $change);
        });
    }

    /** The boutique's stock row of the product, created empty when missing. */
    public function stockOf(Produit $produit, Boutique $boutique): Stock
    {
        return Stock::query()->firstOrCreate(
            ['produit_id' => $produit->id, 'boutique_id' => $boutique->id],
            ['quantite' => 0, 'prix_vente' => $produit->prix_vente, 'prix_achat' => $produit->prix_achat]
        );
    }

    /**
     * The stock row (id, quantite, prix_achat), locked until the transaction ends so that two
     * sales cannot both take the last unit. Read and written as plain rows: this runs for every
     * line of every sale.
     */
    private function lockedStock(Produit $produit, Boutique $boutique): object
    {
        return Stock::query()
            ->where('produit_id', $produit->id)
            ->where('boutique_id', $boutique->id)
            ->lockForUpdate()
            ->toBase()
            ->first(['id', 'quantite', 'prix_achat'])
            ?? (object) $this->stockOf($produit, $boutique)->only(['id', 'quantite', 'prix_achat']);
    }

    private function write(Produit $produit, Boutique $boutique, object $stock, float $avant, float $apres, string $type, StockChange $change): MouvementStock
    {
        $now = Carbon::now();
        $changes = $apres === $avant ? [] : ['quantite' => $apres];
        if ($type === MouvementType::AJOUT) {
            $changes['date_reapprovisionnement'] = $now;
        }
        if ($changes !== []) {
            Stock::query()->whereKey($stock->id)->toBase()->update($changes + ['updated_at' => $now]);
        }

        $row = [
            'boutique_id' => $boutique->id,
            'produit_id' => $produit->id,
            'user_id' => $change->user?->id,
            'vente_id' => $change->venteId,
            'type' => $type,
            'quantite' => round($apres - $avant, 3),
            'stock_avant' => $avant,
            'stock_apres' => $apres,
            'prix_achat' => (float) $stock->prix_achat,
            'description' => $change->description,
            'date' => $change->date ?? $now,
            'created_at' => $now,
            'updated_at' => $now,
        ];
        // Inserted as a plain row and read back as the model it is: a sale writes one per line.
        $mouvement = (new MouvementStock())->newFromBuilder($row + ['id' => MouvementStock::query()->insertGetId($row)]);
        $mouvement->wasRecentlyCreated = true;
        app(LedgerPosting::class)->stock($mouvement);

        return $mouvement;
    }

    /** Quantities as people write them: no useless decimals. */
    public static function format(float $quantite): string
    {
        return rtrim(rtrim(number_format($quantite, 3, ',', ' '), '0'), ',');
    }
}
