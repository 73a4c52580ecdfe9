<?php

namespace Tests\Support;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\User;
use App\Models\Vente;

/** Sales made through the counter's endpoint, so that stock, lines and invoice are the real ones. */
trait SellsAtTheCounter
{
    /** @param array<int, array{0: Produit, 1: float, 2?: float}> $lines product, quantity, line discount per unit */
    protected function sell(User $user, Boutique $boutique, array $lines, array $fields = []): Vente
    {
        $produits = array_map(fn (array $l) => [
            'produits' => ['id' => $l[0]->id], 'quantite' => $l[1], 'remise_unitaire' => $l[2] ?? 0,
        ], $lines);
        $id = $this->api('POST', 'ventes', $user, $boutique, $fields + [
            'produits' => $produits, 'type_paiement' => 'contant', 'moyen_paiement' => 'especes', 'client_nom' => 'Awa Traoré',
        ])->assertCreated()->json('venteID');

        return Vente::query()->findOrFail($id);
    }

    /** A credit sale of the given total with its down payment, one line of one product. */
    protected function creditSale(User $user, Boutique $boutique, Produit $produit, float $quantite, float $avance, string $client = 'Moussa Keïta'): Vente
    {
        return $this->sell($user, $boutique, [[$produit, $quantite]], [
            'type_paiement' => 'credit', 'moyen_paiement' => 'credit', 'montant_avance' => $avance, 'montant_recu' => $avance,
            'client_nom' => $client, 'client_numero' => '76 12 34 56',
        ]);
    }

    protected function stockOf(Produit $produit, Boutique $boutique): float
    {
        return (float) Stock::query()->where('produit_id', $produit->id)->where('boutique_id', $boutique->id)->value('quantite');
    }
}
