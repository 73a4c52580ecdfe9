<?php

namespace App\Services\Sales;

use App\Models\DetailVente;
use App\Models\Evenement;
use App\Models\Facture;
use App\Models\User;
use App\Models\Vente;
use App\Services\Accounting\LedgerPosting;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use App\Support\WriteTransaction;
use Illuminate\Support\Carbon;
use Illuminate\Validation\ValidationException;

/**
 * Corrects a recorded sale: the units no longer sold go back to stock and the
 * sale's amounts follow. Each line's discount is capped at the line and the
 * total discount at the gross, so the net never goes below 0. On a credit
 * sale the debt falls first, never below 0, and what was paid beyond the new
 * net is refunded; a paid sale is refunded the difference (or pays the
 * complement when prices went up).
 */
class SaleReturn
{
    public function __construct(private StockService $stock)
    {
    }

    /** @param array $data a validated return request */
    public function apply(Vente $vente, array $data, User $user): Vente
    {
        return WriteTransaction::run(function () use ($vente, $data, $user) {
            $vente = Vente::query()->lockForUpdate()->with('detailVentes.produit')->findOrFail($vente->id);
            SaleRules::refuseUnlessEffective($vente, "d'un retour");
            $lignes = $vente->detailVentes->sortBy('id')->values();
            $demandes = array_values($data['produits']);
            if (count($demandes) !== $lignes->count()) {
                $this->refuse('produits', 'Le retour doit reprendre chaque ligne de la vente.');
            }

            $anciennes = [];
            foreach ($lignes as $i => $ligne) {
                $anciennes[$i] = $ligne->quantite;
                $this->correctLine($ligne, $demandes[$i], $i);
            }
            $brut = round($lignes->sum('montant'), 2);
            $remise = round(min($brut, max((float) ($data['remise'] ?? 0), $lignes->sum('remise'))), 2);
            $ancienNet = $vente->montant_total;
            $ancienRestant = $vente->montant_restant;
            $deja = round($ancienNet - $ancienRestant, 2);
            $net = round($brut - $remise, 2);
            $credit = $vente->type_paiement === 'credit';
            $restant = $credit ? max(0.0, round($net - $deja, 2)) : 0.0;
            $rembourse = max(0.0, round($deja - $net, 2));
            $complement = $credit ? 0.0 : max(0.0, round($net - $deja, 2));
            $date = empty($data['date']) ? Carbon::now() : Carbon::parse($data['date']);

            $retournes = 0.0;
            foreach ($lignes as $i => $ligne) {
                $ligne->save();
                $ecart = round($anciennes[$i] - $ligne->quantite, 3);
                if ($ecart > 0 && $ligne->produit) {
                    $retournes += $ecart;
                    $this->stock->move($ligne->produit, $vente->boutique, $ecart, MouvementType::RETOUR,
                        new StockChange($user, 'Retour sur vente #'.$vente->id, $vente->id, $date));
                }
            }

            $vente->fill([
                'montant_total' => $net,
                'remise' => $remise,
                'surplus' => round($lignes->sum('surplus'), 2),
                'montant_restant' => $restant,
                'statut' => $credit && $restant > 0 ? Vente::STATUT_CREDIT : Vente::STATUT_PAYEE,
            ]);
            if (!$credit) {
                $vente->montant_recu = max($vente->montant_recu, $net);
            }
            $vente->save();
            Facture::query()->where('vente_id', $vente->id)->update(['montant_total' => $net]);

            if ($retournes > 0 || abs($net - $ancienNet) >= 0.01) {
                app(LedgerPosting::class)->event(Evenement::query()->create([
                    'boutique_id' => $vente->boutique_id,
                    'type' => Evenement::RETOUR,
                    'vente_id' => $vente->id,
                    'user_id' => $user->id,
                    'date' => $date,
                    'montant' => $rembourse > 0 ? $rembourse : $complement,
                    'mode_paiement' => $credit ? 'especes' : ($vente->moyen_paiement ?: 'especes'),
                    'details' => [
                        'type_paiement' => $vente->type_paiement,
                        'ancien_total' => $ancienNet,
                        'nouveau_total' => $net,
                        'ancien_restant' => $ancienRestant,
                        'nouveau_restant' => $restant,
                        'reduction_creance' => round($ancienRestant - $restant, 2),
                        'remboursement' => $rembourse,
                        'complement' => $complement,
                        'unites_retournees' => $retournes,
                    ],
                ]));
            }

            return $vente->refresh();
        });
    }

    /** A line keeps at most the units it had; its discount stays within what the line is worth. */
    private function correctLine(DetailVente $ligne, array $demande, int $i): void
    {
        $produitId = $demande['produit']['id'] ?? $demande['produit_id'] ?? null;
        if ((int) $produitId !== (int) $ligne->produit_id) {
            $this->refuse("produits.$i.produit.id", 'Le retour ne correspond pas aux lignes de la vente.');
        }
        $quantite = round((float) $demande['quantite'], 3);
        if ($quantite > $ligne->quantite) {
            $this->refuse("produits.$i.quantite", sprintf(
                'Quantité conservée supérieure à la quantité vendue (%s).', StockService::format($ligne->quantite)
            ));
        }
        $prix = round((float) ($demande['prix_unitaire'] ?? $ligne->prix_unitaire), 2);
        $montant = round($prix * $quantite, 2);
        $remise = $quantite > 0 ? round(min($montant, (float) ($demande['remise'] ?? 0)), 2) : 0.0;
        $ligne->fill([
            'quantite' => $quantite,
            'prix_unitaire' => $prix,
            'remise' => $remise,
            'surplus' => round($ligne->surplus_unitaire * $quantite, 2),
            'montant' => $montant,
            'montant_total' => $montant,
            'montant_paye' => round($montant - $remise, 2),
        ]);
    }

    private function refuse(string $field, string $message): never
    {
        throw ValidationException::withMessages([$field => [$message]]);
    }
}
