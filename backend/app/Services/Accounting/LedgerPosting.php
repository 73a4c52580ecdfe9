<?php

namespace App\Services\Accounting;

use App\Models\ClotureCaisse;
use App\Models\Depense;
use App\Models\Ecriture;
use App\Models\EcritureLigne;
use App\Models\Evenement;
use App\Models\MouvementStock;
use App\Models\Vente;
use App\Services\Accounting\PostingAccounts as A;

/**
 * The entry of each business event, written by the event's own service inside
 * its transaction (and by the backfill for events recorded before). Each
 * event is posted once: a second call for the same record does nothing.
 * Money and goods are posted apart: the sale's entry carries the money, its
 * stock movements carry the goods at cost (perpetual inventory).
 */
class LedgerPosting
{
    public function __construct(private EntryWriter $writer)
    {
    }

    /** A sale at the counter; $total is the amount it was made for (before later returns). */
    public function sale(Vente $vente, ?float $total = null): ?Ecriture
    {
        if ($vente->is_proforma || (!$vente->wasRecentlyCreated && $this->posted($vente->boutique_id, 'vente', $vente->id))) {
            return null;
        }
        $total ??= (float) $vente->montant_total;
        $paid = $vente->type_paiement === 'credit' ? (float) $vente->montant_avance : $total;

        return $this->writer->derived($vente->boutique_id, 'VT', $vente->date_vente, $this->saleLabel($vente), [
            [A::VENTES, -$total],
            [A::payment($vente->moyen_paiement), $paid],
            [A::CLIENTS, $total - $paid],
        ], 'vente', $vente->id, $vente->user_id);
    }

    /** A return, cancellation, conversion or repayment, as its event row records it. */
    public function event(Evenement $evenement): ?Ecriture
    {
        if ($this->posted($evenement->boutique_id, $evenement->type, $evenement->id)) {
            return null;
        }
        $d = $evenement->details ?? [];
        $pay = A::payment($evenement->mode_paiement);
        [$journal, $label, $lines] = match ($evenement->type) {
            // What the customer is given back leaves the account the sale was paid into.
            Evenement::RETOUR => ['VT', 'Retour sur vente #'.$evenement->vente_id, [
                [(float) $d['ancien_total'] >= (float) $d['nouveau_total'] ? A::RETOURS_VENTES : A::VENTES,
                    (float) $d['ancien_total'] - (float) $d['nouveau_total']],
                [A::CLIENTS, -(float) $d['reduction_creance']],
                [$pay, (float) $d['complement'] - (float) $d['remboursement']],
            ]],
            Evenement::ANNULATION => ['VT', 'Annulation de la vente #'.$evenement->vente_id, [
                [A::RETOURS_VENTES, (float) $d['montant_total']],
                [A::CLIENTS, -(float) $d['creance_annulee']],
                [$pay, -(float) $d['remboursement']],
            ]],
            Evenement::CONVERSION => ['VT', 'Vente #'.$evenement->vente_id.' (pro-forma convertie)', [
                [A::VENTES, -(float) $d['montant_total']],
                [$pay, (float) $evenement->montant],
                [A::CLIENTS, (float) $d['montant_total'] - (float) $evenement->montant],
            ]],
            Evenement::VERSEMENT => ['TR', 'Versement sur vente à crédit #'.$evenement->vente_id, [
                [$pay, (float) $evenement->montant],
                [A::CLIENTS, -(float) $evenement->montant],
            ]],
            // A transfer's goods are posted by its two stock movements.
            default => [null, '', []],
        };
        if ($journal === null) {
            return null;
        }

        return $this->writer->derived($evenement->boutique_id, $journal, $evenement->date, $label, $lines,
            $evenement->type, $evenement->id, $evenement->user_id);
    }

    /**
     * An expense as it stands now: a changed one is reversed on its former date and posted again, a
     * removed one ($removed) is reversed; an unchanged one posts nothing.
     */
    public function expense(Depense $depense, bool $removed = false): void
    {
        $montant = (int) round((float) $depense->montant);
        $wanted = $removed ? [] : array_filter([
            $this->writer->accountIdOf(A::expense($depense->type)) => $montant,
            $this->writer->accountIdOf(A::payment($depense->mode_paiement)) => -$montant,
        ]);
        $date = substr((string) $depense->date, 0, 10);
        $posted = EcritureLigne::query()->join('ecritures', 'ecritures.id', '=', 'ecriture_lignes.ecriture_id')
            ->where('ecritures.boutique_id', $depense->boutique_id)->where('source_type', 'depense')->where('source_id', $depense->id)
            ->groupBy('compte_id')->selectRaw('compte_id, SUM(debit) - SUM(credit) AS net')->pluck('net', 'compte_id')
            ->map(fn ($net) => (int) $net)->filter()->all();
        $last = Ecriture::query()->ofBoutique($depense->boutique_id)->where('source_type', 'depense')->where('source_id', $depense->id)
            ->orderByDesc('id')->first();
        ksort($wanted);
        ksort($posted);
        if ($wanted === $posted && ($wanted === [] || $last?->date_ecriture?->toDateString() === $date)) {
            return;
        }
        $label = 'Dépense #'.$depense->id.' : '.$depense->type.($depense->beneficiaire ? ' - '.$depense->beneficiaire : '');
        if ($posted !== []) {
            $this->writer->write($depense->boutique_id, 'AC', $last->date_ecriture, 'Annulation - '.$label,
                array_map(fn (int $net) => -$net, $posted), 'depense', $depense->id, $depense->user_id);
        }
        if ($wanted !== []) {
            $this->writer->write($depense->boutique_id, 'AC', $date, $label, $wanted, 'depense', $depense->id, $depense->user_id);
        }
    }

    /** The cash-closing difference: a surplus is a miscellaneous income, a shortfall a miscellaneous charge. */
    public function closing(ClotureCaisse $cloture): ?Ecriture
    {
        $ecart = (float) $cloture->ecart_caisse;
        if ($this->posted($cloture->boutique_id, 'cloture', $cloture->id)) {
            return null;
        }

        return $this->writer->derived($cloture->boutique_id, 'TR', $cloture->date,
            ($ecart >= 0 ? 'Excédent' : 'Manquant').' de caisse à la clôture du '.substr((string) $cloture->date, 0, 10), [
                [$ecart >= 0 ? A::PRODUITS_DIVERS : A::CHARGES_DIVERSES, -$ecart],
                [A::CAISSE, $ecart],
            ], 'cloture', $cloture->id, $cloture->user_id);
    }

    /** Goods in or out at their purchase price: received on the supplier's account, sold or lost through 6031, moved through 181. */
    public function stock(MouvementStock $mouvement): ?Ecriture
    {
        $valeur = (float) $mouvement->quantite * (float) $mouvement->prix_achat;
        if (round($valeur) == 0 || (!$mouvement->wasRecentlyCreated && $this->posted($mouvement->boutique_id, 'stock', $mouvement->id))) {
            return null;
        }

        return $this->writer->derived($mouvement->boutique_id, $mouvement->type === 'ajout' ? 'AC' : 'ST', $mouvement->date,
            $mouvement->description ?: 'Mouvement de stock ('.$mouvement->type.')', [
                [A::MARCHANDISES, $valeur],
                [A::stockCounterpart($mouvement->type), -$valeur],
            ], 'stock', $mouvement->id, $mouvement->user_id);
    }

    private function saleLabel(Vente $vente): string
    {
        return 'Vente #'.$vente->id.($vente->client_nom && $vente->client_nom !== 'ANONYME' ? ' - '.$vente->client_nom : '');
    }

    /** Never asked for a record created by this request: nothing can have posted it yet. */
    private function posted(int $boutiqueId, string $sourceType, int $sourceId): bool
    {
        return Ecriture::query()->ofBoutique($boutiqueId)->where('source_type', $sourceType)->where('source_id', $sourceId)->exists();
    }
}
