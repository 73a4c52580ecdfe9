<?php

namespace App\Services\Sales;

use App\Models\Boutique;
use App\Models\DetailVente;
use App\Models\Facture;
use App\Models\Produit;
use App\Models\User;
use App\Models\Vente;
use App\Rules\Amount;
use App\Rules\PositiveId;
use App\Services\Accounting\LedgerPosting;
use App\Services\Catalogue\ProductUnit;
use App\Services\Catalogue\ProduitCatalogue;
use App\Services\Natures\NatureRules;
use App\Services\Natures\Natures;
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use App\Services\Stock\StockValuation;
use App\Support\RecordOnce;
use App\Support\WriteTransaction;
use Illuminate\Validation\ValidationException;

/**
 * Records a sale in one transaction: lines, stock taken out (with its
 * movements), customer and invoice. A line above the stock refuses the
 * whole sale and nothing is kept. A proforma records the quotation alone.
 * Totals are computed here from the lines: unit price (base + mark-up) ×
 * quantity, less each line's discount (capped at its line) and the sale's
 * extra discount. The boutique's nature rules decide what is particular to
 * it (a pump's meter, a fabric's lot, a phone's IMEIs).
 */
class SaleService
{
    public function __construct(
        private ProduitCatalogue $catalogue,
        private StockService $stock,
        private CustomerResolver $customers,
        private ProductUnit $units,
        private Natures $natures,
    ) {
    }

    public function record(SaleDraft $draft, Boutique $boutique, User $user, ?string $offlineId = null): Vente
    {
        return WriteTransaction::run(function () use ($draft, $boutique, $user, $offlineId) {
            $proforma = $draft->isProforma;
            $nature = $this->natures->of($boutique);
            $lines = $this->priceLines($draft, $boutique, $nature);
            $date = $draft->date;

            $brut = array_sum(array_column($lines, 'montant'));
            if ($brut > Amount::MAX) {
                throw ValidationException::withMessages(['produits' => ['Le montant de la vente dépasse 1 000 000 000 000 FCFA.']]);
            }
            $remise = min($brut, array_sum(array_column($lines, 'remise')) + $this->extraDiscount($draft));
            $total = round($brut - $remise, 2);
            $client = $this->customers->resolve($boutique, $draft->clientNom, $draft->clientNumero, $draft->adresse);

            $vente = Vente::query()->create($this->payment($draft, $total) + [
                'boutique_id' => $boutique->id,
                'user_id' => $user->id,
                'client_id' => $client?->id,
                'client_nom' => $draft->clientNom,
                'client_numero' => $draft->clientNumero,
                'adresse' => $draft->adresse,
                'date_vente' => $date,
                'montant_total' => $total,
                'remise' => round($remise, 2),
                'surplus' => round(array_sum(array_column($lines, 'surplus')), 2),
                'is_proforma' => $proforma,
                'offline_id' => $offlineId,
            ]);

            $written = [];
            $details = [];
            $now = now();
            foreach ($lines as $index => $line) {
                $written[] = ['produit' => $line['produit'], 'line' => $draft->lines[$index], 'index' => $index];
                unset($line['produit']);
                $details[] = $line + ['vente_id' => $vente->id, 'boutique_id' => $boutique->id, 'created_at' => $now, 'updated_at' => $now];
            }
            DetailVente::query()->insert($details);
            foreach ($proforma ? [] : $lines as $index => $line) {
                $this->stock->move($line['produit'], $boutique, -$line['quantite'], MouvementType::VENTE, new StockChange(
                    $user, 'Vente #'.$vente->id.($client ? ' — '.$client->nom : ''), $vente->id, $date, "produits.$index.quantite"
                ));
            }

            $nature->recorded($vente, $draft, $written, $boutique);

            if (!$proforma) {
                Facture::query()->insert([
                    'vente_id' => $vente->id,
                    'boutique_id' => $boutique->id,
                    'numero' => Facture::numberFor($vente),
                    'date_facture' => $date,
                    'montant_total' => $total,
                    'created_at' => $now,
                    'updated_at' => $now,
                ]);
                app(LedgerPosting::class)->sale($vente);
            }

            return $vente;
        });
    }

    /**
     * Records the sale unless one with this offline id is already there (a replayed queue, a
     * reply lost on the way back); answers the recorded sale either way.
     */
    public function recordOnce(SaleDraft $draft, Boutique $boutique, User $user, string $offlineId): Vente
    {
        return RecordOnce::run(
            fn () => Vente::query()->ofBoutique($boutique)->where('offline_id', $offlineId)->first(),
            fn () => $this->record($draft, $boutique, $user, $offlineId),
        );
    }

    /**
     * Unit price = base + mark-up (a fabric sold by the metre divides its lot
     * price by the lot's length); a line without prices sells at the stock's price.
     */
    private function priceLines(SaleDraft $draft, Boutique $boutique, NatureRules $nature): array
    {
        $lines = [];
        $produits = $this->products($draft, $boutique);
        foreach ($draft->lines as $index => $line) {
            $produit = $this->product($line, $index, $produits);
            $quantite = round($nature->quantity($line, $produit, $draft, $index), 3);
            $this->units->requireValid($produit, $boutique, $quantite, "produits.$index.quantite");
            $surplusUnitaire = $line->surplusUnitaire;
            $base = $line->prix ?? ($line->prixVendu !== null ? $line->prixVendu - $surplusUnitaire : StockValuation::prixVente($produit));
            $vendu = $line->prixVendu ?? $base + $surplusUnitaire;

            $lot = $nature->lotSize($produit, $draft);
            $base /= $lot;
            $vendu /= $lot;
            $surplusUnitaire /= $lot;
            $montant = round($vendu * $quantite, 2);
            // A line's discount never exceeds the line: it cannot spill onto the others.
            $remise = min($montant, $line->remiseUnitaire * $quantite);

            $lines[] = [
                'produit' => $produit,
                'produit_id' => $produit->id,
                'quantite' => $quantite,
                'prix_unitaire' => round($vendu, 2),
                'prix_base' => round($base, 2),
                'prix_achat' => StockValuation::prixAchat($produit),
                'remise' => round($remise, 2),
                'surplus' => round($surplusUnitaire * $quantite, 2),
                'surplus_unitaire' => round($surplusUnitaire, 2),
                'montant' => $montant,
                'montant_total' => $montant,
                'montant_paye' => round($montant - $remise, 2),
            ];
        }

        return $lines;
    }

    /**
     * The sale's discount beyond the lines' own: the till sends the whole discount wanted, its
     * lines' discounts (as typed, uncapped) included. The sale keeps the capped line discounts
     * plus that extra, so that its lines add up to it.
     */
    private function extraDiscount(SaleDraft $draft): float
    {
        $typed = 0.0;
        foreach ($draft->lines as $line) {
            $typed += $line->remiseUnitaire * $line->quantite;
        }

        return max(0.0, $draft->remise - $typed);
    }

    /**
     * The boutique's products the lines name, read at once.
     *
     * @return array<int, Produit> by id
     */
    private function products(SaleDraft $draft, Boutique $boutique): array
    {
        $ids = array_filter(array_map(fn (SaleDraftLine $line) => PositiveId::parse($line->productId), $draft->lines));

        return $ids === [] ? [] : $this->catalogue->byIds($boutique, array_values(array_unique($ids)))->get()->keyBy('id')->all();
    }

    /** @param array<int, Produit> $produits */
    private function product(SaleDraftLine $line, int $index, array $produits): Produit
    {
        $sent = $line->productId;
        $nom = $line->productName;
        if ((is_int($sent) || (is_string($sent) && preg_match('/^-[0-9]+$/', $sent))) && (int) $sent < 0) {
            $this->refuse($index, sprintf('Le produit « %s » créé hors-ligne n\'est pas encore synchronisé.', $nom ?? $sent));
        }
        $id = PositiveId::parse($sent);
        $produit = $id === null ? null : $produits[$id] ?? null;
        if ($produit === null) {
            $label = $nom ?? ($id !== null ? '#'.$id : ($sent === null ? 'sans identifiant' : 'identifiant invalide'));
            $this->refuse($index, sprintf('Produit introuvable dans cette boutique : %s.', $label));
        }

        return $produit;
    }

    /** Payment fields: cash sales owe nothing; a credit sale owes what its down payment leaves. */
    private function payment(SaleDraft $draft, float $total): array
    {
        if ($draft->isProforma) {
            return ['type_paiement' => Vente::STATUT_PROFORMA, 'statut' => Vente::STATUT_PROFORMA, 'moyen_paiement' => null,
                'montant_avance' => 0, 'montant_restant' => 0, 'montant_recu' => 0, 'monnaie_rendue' => 0];
        }
        $recu = $draft->montantRecu ?? 0.0;
        if ($draft->typePaiement === 'credit') {
            $avance = min($total, $draft->montantAvance);
            $restant = round($total - $avance, 2);

            return ['type_paiement' => 'credit', 'statut' => $restant > 0 ? Vente::STATUT_CREDIT : Vente::STATUT_PAYEE,
                'moyen_paiement' => $draft->moyenPaiement ?? 'credit', 'montant_avance' => $avance,
                'montant_restant' => $restant, 'montant_recu' => $draft->montantRecu ?? $avance, 'monnaie_rendue' => 0];
        }

        return ['type_paiement' => 'contant', 'statut' => Vente::STATUT_PAYEE, 'moyen_paiement' => $draft->moyenPaiement ?? 'especes',
            'montant_avance' => 0, 'montant_restant' => 0, 'montant_recu' => $recu, 'monnaie_rendue' => max(0, round($recu - $total, 2))];
    }

    private function refuse(int $index, string $message): never
    {
        throw ValidationException::withMessages(["produits.$index" => [$message]]);
    }
}
