<?php

namespace App\Services\Sales;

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
 * Turns a proforma into a real sale, once: the stock of every line leaves
 * (all lines or none: a short line refuses the whole conversion), the invoice
 * is issued, and the payment is taken as at the counter. The sale keeps the
 * proforma's id, so the quotation leaves the proforma list.
 */
class ProformaConversion
{
    /** The counter's payment codes; the old conversion dialog's "om" is Orange Money. */
    public const MOYENS = ['especes', 'wave', 'orange_money', 'om', 'moov_money', 'carte', 'credit'];

    public function __construct(private StockService $stock)
    {
    }

    /** @param array $data a validated conversion request */
    public function convert(Vente $proforma, array $data, User $user): Vente
    {
        return WriteTransaction::run(function () use ($proforma, $data, $user) {
            $vente = Vente::query()->lockForUpdate()->with('detailVentes.produit')->findOrFail($proforma->id);
            if (!$vente->is_proforma) {
                $this->refuse('id', 'Cette pro-forma a déjà été convertie en vente.');
            }
            $date = Carbon::now();
            $total = $vente->montant_total;
            $moyen = $data['moyen_paiement'] ?? 'especes';
            $moyen = $moyen === 'om' ? 'orange_money' : $moyen;
            $credit = ($data['type_paiement'] ?? 'contant') === 'credit' || $moyen === 'credit';
            $payment = $credit ? $this->credit($data, $total) : $this->cash($data, $total, $moyen);

            foreach ($vente->detailVentes as $index => $ligne) {
                if ($ligne->produit === null) {
                    $this->refuse("produits.$index", 'Un article de cette pro-forma n\'existe plus.');
                }
                $this->stock->move($ligne->produit, $vente->boutique, -$ligne->quantite, MouvementType::VENTE,
                    new StockChange($user, 'Vente #'.$vente->id.' (pro-forma convertie)', $vente->id, $date, "produits.$index.quantite"));
            }
            $vente->fill($payment + ['is_proforma' => false, 'date_vente' => $date, 'user_id' => $vente->user_id ?? $user->id])->save();
            Facture::query()->create([
                'vente_id' => $vente->id,
                'boutique_id' => $vente->boutique_id,
                'numero' => Facture::numberFor($vente),
                'date_facture' => $date,
                'montant_total' => $total,
            ]);
            app(LedgerPosting::class)->event(Evenement::query()->create([
                'boutique_id' => $vente->boutique_id,
                'type' => Evenement::CONVERSION,
                'vente_id' => $vente->id,
                'user_id' => $user->id,
                'date' => $date,
                'montant' => $credit ? $payment['montant_avance'] : $total,
                'mode_paiement' => $credit ? 'especes' : $moyen,
                'details' => [
                    'type_paiement' => $payment['type_paiement'],
                    'montant_total' => $total,
                    'montant_avance' => $payment['montant_avance'],
                    'montant_restant' => $payment['montant_restant'],
                ],
            ]));

            return $vente;
        });
    }

    private function cash(array $data, float $total, string $moyen): array
    {
        $recu = (float) ($data['montant_recu'] ?? $total);
        if ($recu + 0.005 < $total) {
            $this->refuse('montant_recu', 'Le montant reçu est inférieur au montant total de la vente');
        }

        return ['type_paiement' => 'contant', 'moyen_paiement' => $moyen, 'statut' => Vente::STATUT_PAYEE,
            'montant_avance' => 0, 'montant_restant' => 0, 'montant_recu' => $recu, 'monnaie_rendue' => round($recu - $total, 2)];
    }

    private function credit(array $data, float $total): array
    {
        $avance = (float) ($data['montant_avance'] ?? 0);
        if ($avance > $total) {
            $this->refuse('montant_avance', 'L\'avance ne peut pas dépasser le montant total');
        }
        $restant = round($total - $avance, 2);

        return ['type_paiement' => 'credit', 'moyen_paiement' => 'credit', 'statut' => $restant > 0 ? Vente::STATUT_CREDIT : Vente::STATUT_PAYEE,
            'montant_avance' => $avance, 'montant_restant' => $restant, 'montant_recu' => $avance, 'monnaie_rendue' => 0];
    }

    private function refuse(string $field, string $message): never
    {
        throw ValidationException::withMessages([$field => [$message]]);
    }
}
