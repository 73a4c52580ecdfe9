<?php

namespace App\Services\Sales;

use App\Models\Evenement;
use App\Models\User;
use App\Models\Vente;
use App\Services\Accounting\LedgerPosting;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use App\Support\WriteTransaction;
use Illuminate\Support\Carbon;

/**
 * Cancels a whole sale once: every unit still sold goes back to stock, the
 * sale leaves the turnover and its debt is written off; what the customer had
 * paid is recorded as refunded.
 */
class SaleCancellation
{
    public function __construct(private StockService $stock)
    {
    }

    public function cancel(Vente $vente, User $user): Vente
    {
        return WriteTransaction::run(function () use ($vente, $user) {
            $vente = Vente::query()->lockForUpdate()->with('detailVentes.produit')->findOrFail($vente->id);
            SaleRules::refuseUnlessEffective($vente, "d'une annulation");
            $date = Carbon::now();

            foreach ($vente->detailVentes as $ligne) {
                if ($ligne->quantite > 0 && $ligne->produit) {
                    $this->stock->move($ligne->produit, $vente->boutique, $ligne->quantite, MouvementType::ANNULATION,
                        new StockChange($user, 'Annulation de la vente #'.$vente->id, $vente->id, $date));
                }
            }
            $restant = $vente->montant_restant;
            $paye = round($vente->montant_total - $restant, 2);
            $vente->fill(['statut' => Vente::STATUT_ANNULEE, 'montant_restant' => 0])->save();

            app(LedgerPosting::class)->event(Evenement::query()->create([
                'boutique_id' => $vente->boutique_id,
                'type' => Evenement::ANNULATION,
                'vente_id' => $vente->id,
                'user_id' => $user->id,
                'date' => $date,
                'montant' => $paye,
                'mode_paiement' => $vente->type_paiement === 'credit' ? 'especes' : ($vente->moyen_paiement ?: 'especes'),
                'details' => [
                    'type_paiement' => $vente->type_paiement,
                    'montant_total' => $vente->montant_total,
                    'remboursement' => $paye,
                    'creance_annulee' => $restant,
                ],
            ]));

            return $vente;
        });
    }
}
