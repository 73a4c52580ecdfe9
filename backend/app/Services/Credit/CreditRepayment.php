<?php

namespace App\Services\Credit;

use App\Models\Evenement;
use App\Models\PaiementCredit;
use App\Models\User;
use App\Models\Vente;
use App\Services\Accounting\LedgerPosting;
use App\Services\Pdf\FrenchFormat;
use App\Support\WriteTransaction;
use Illuminate\Support\Carbon;
use Illuminate\Validation\ValidationException;

/**
 * Records a repayment of a credit sale. The remaining balance is read again
 * under the lock, so two cashiers repaying at once never take more than is owed.
 */
class CreditRepayment
{
    public const MODES = ['Espèces', 'Mobile Money', 'Virement', 'Chèque'];

    /** @param array $data a validated payment request */
    public function record(Vente $vente, array $data, User $user): PaiementCredit
    {
        return WriteTransaction::run(function () use ($vente, $data, $user) {
            $vente = Vente::query()->lockForUpdate()->findOrFail($vente->id);
            $montant = round((float) $data['montant'], 2);
            if ($vente->is_proforma || $vente->statut === Vente::STATUT_ANNULEE || $vente->type_paiement !== 'credit') {
                $this->refuse('vente_id', 'Cette vente n\'est pas une vente à crédit en cours.');
            }
            if ($vente->montant_restant <= 0) {
                $this->refuse('montant', 'Cette vente à crédit est déjà soldée.');
            }
            if ($montant > $vente->montant_restant) {
                $this->refuse('montant', sprintf(
                    'Le versement ne peut pas dépasser le solde restant (%s F)', FrenchFormat::amount($vente->montant_restant)
                ));
            }

            $restant = round($vente->montant_restant - $montant, 2);
            $vente->fill(['montant_restant' => $restant, 'statut' => $restant > 0 ? Vente::STATUT_CREDIT : Vente::STATUT_PAYEE])->save();
            $date = empty($data['date_paiement']) ? Carbon::now('UTC')->startOfDay() : Carbon::parse($data['date_paiement']);
            $notes = trim((string) ($data['notes'] ?? ''));
            $paiement = PaiementCredit::query()->create([
                'boutique_id' => $vente->boutique_id,
                'vente_id' => $vente->id,
                'client_id' => $vente->client_id,
                'user_id' => $user->id,
                'montant' => $montant,
                'date_paiement' => $date->toDateString(),
                'mode_paiement' => $data['mode_paiement'] ?? 'Espèces',
                'notes' => $notes === '' ? null : $notes,
            ]);
            app(LedgerPosting::class)->event(Evenement::query()->create([
                'boutique_id' => $vente->boutique_id,
                'type' => Evenement::VERSEMENT,
                'vente_id' => $vente->id,
                'paiement_credit_id' => $paiement->id,
                'user_id' => $user->id,
                'date' => Carbon::now(),
                'montant' => $montant,
                'mode_paiement' => $paiement->mode_paiement,
                'details' => ['client_id' => $vente->client_id, 'restant_avant' => round($restant + $montant, 2), 'restant_apres' => $restant],
            ]));

            return $paiement;
        });
    }

    private function refuse(string $field, string $message): never
    {
        throw ValidationException::withMessages([$field => [$message]]);
    }
}
