<?php

namespace App\Services\Stock;

use App\Models\Boutique;
use App\Models\Evenement;
use App\Models\Transfert;
use App\Models\User;
use App\Services\Catalogue\ProduitCatalogue;
use App\Support\WriteTransaction;
use Illuminate\Support\Carbon;
use Illuminate\Validation\ValidationException;

/**
 * Sends stock to another active boutique of the same owner: the source falls
 * and the destination rises in one transaction, every line or none. Lines of
 * one product are added together before the stock is checked.
 */
class Transfer
{
    public function __construct(private ProduitCatalogue $catalogue, private StockService $stock)
    {
    }

    /** The boutiques this one may send to. */
    public function partners(Boutique $boutique)
    {
        return Boutique::query()->where('owner_id', $boutique->owner_id)->where('id', '!=', $boutique->id)
            ->where('is_active', true)->orderBy('nom')->get(['id', 'nom', 'adresse', 'telephone']);
    }

    /** @param array $data a validated transfer request */
    public function send(Boutique $source, array $data, User $user): Transfert
    {
        $destination = $this->partners($source)->firstWhere('id', (int) $data['boutique_dest_id']);
        if ($destination === null) {
            throw ValidationException::withMessages(['boutique_dest_id' => ['La boutique de destination doit être une autre boutique active de votre réseau.']]);
        }
        $destination = Boutique::query()->findOrFail($destination->id);
        $quantities = [];
        foreach ($data['articles'] as $index => $article) {
            $id = (int) $article['produit_id'];
            $quantities[$id] ??= ['quantite' => 0.0, 'index' => $index];
            $quantities[$id]['quantite'] += (float) $article['quantite'];
        }

        return WriteTransaction::run(function () use ($source, $destination, $data, $user, $quantities) {
            $date = Carbon::now();
            $note = trim((string) ($data['note'] ?? ''));
            $transfert = Transfert::query()->create([
                'boutique_id' => $source->id,
                'boutique_dest_id' => $destination->id,
                'user_id' => $user->id,
                'date_transfert' => $date,
                'note' => $note === '' ? null : $note,
            ]);
            $transfert->numero_transfert = Transfert::numberFor($transfert);
            $label = $transfert->numero_transfert;

            $valeur = 0.0;
            foreach ($quantities as $id => $line) {
                $produit = $this->catalogue->find($source, $id);
                $quantite = round($line['quantite'], 3);
                $stockSource = $this->stock->stockOf($produit, $source);
                $this->stock->move($produit, $source, -$quantite, MouvementType::TRANSFERT_SORTIE,
                    new StockChange($user, "Transfert $label vers {$destination->nom}", null, $date, 'articles.'.$line['index'].'.quantite'));
                $stockDest = $this->stock->stockOf($produit, $destination);
                if ($stockDest->wasRecentlyCreated) {
                    // A product new to the destination arrives at the sender's prices.
                    $stockDest->fill(['prix_achat' => $stockSource->prix_achat, 'prix_vente' => $stockSource->prix_vente])->save();
                }
                $this->stock->move($produit, $destination, $quantite, MouvementType::TRANSFERT_ENTREE,
                    new StockChange($user, "Transfert $label depuis {$source->nom}", null, $date));
                $transfert->details()->create([
                    'boutique_id' => $source->id,
                    'produit_id' => $produit->id,
                    'quantite' => $quantite,
                    'prix_achat' => (float) $stockSource->prix_achat,
                    'prix_vente' => (float) $stockSource->prix_vente,
                ]);
                $valeur += $quantite * (float) $stockSource->prix_achat;
            }
            $transfert->fill([
                'total_articles' => count($quantities),
                'total_quantite' => round(array_sum(array_column($quantities, 'quantite')), 3),
                'valeur_totale' => round($valeur, 2),
            ])->save();
            Evenement::query()->create([
                'boutique_id' => $source->id,
                'type' => Evenement::TRANSFERT,
                'transfert_id' => $transfert->id,
                'user_id' => $user->id,
                'date' => $date,
                'montant' => 0,
                'details' => ['boutique_dest_id' => $destination->id, 'valeur_achat' => round($valeur, 2),
                    'total_quantite' => $transfert->total_quantite],
            ]);

            return $transfert;
        });
    }
}
