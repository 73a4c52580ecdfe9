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
use App\Services\Stock\MouvementType;
use App\Services\Stock\StockChange;
use App\Services\Stock\StockService;
use App\Services\Stock\StockValuation;
use App\Support\RecordOnce;
use App\Support\WriteTransaction;
use Illuminate\Support\Carbon;
use Illuminate\Validation\ValidationException;

/**
 * Records a sale in one transaction: lines, stock taken out (with its
 * movements), customer and invoice. A line above the stock refuses the
 * whole sale and nothing is kept. A proforma records the quotation alone.
 * Totals are computed here from the lines: unit price (base + mark-up) ×
 * quantity, less each line's discount (capped at its line) and the sale's
 * extra discount.
 */
class SaleService
{
    public function __construct(
        private ProduitCatalogue $catalogue,
        private StockService $stock,
        private CustomerResolver $customers,
        private ProductUnit $units,
    ) {
    }

    /** @param array $data a validated sale request */
    public function record(array $data, Boutique $boutique, User $user, ?string $offlineId = null): Vente
    {
        return WriteTransaction::run(function () use ($data, $boutique, $user, $offlineId) {
            $proforma = filter_var($data['is_proforma'] ?? false, FILTER_VALIDATE_BOOLEAN);
            $lines = $this->priceLines($data, $boutique);
            $date = empty($data['date']) ? Carbon::now() : Carbon::parse($data['date']);

            $brut = array_sum(array_column($lines, 'montant'));
            if ($brut > Amount::MAX) {
                throw ValidationException::withMessages(['produits' => ['Le montant de la vente dépasse 1 000 000 000 000 FCFA.']]);
            }
            $remise = min($brut, array_sum(array_column($lines, 'remise')) + $this->extraDiscount($data));
            $total = round($brut - $remise, 2);
            $client = $this->customers->resolve($boutique, $data['client_nom'] ?? null, $data['client_numero'] ?? null, $data['adresse'] ?? null);

            $vente = Vente::query()->create($this->payment($data, $proforma, $total) + [
                'boutique_id' => $boutique->id,
                'user_id' => $user->id,
                'client_id' => $client?->id,
                'client_nom' => $data['client_nom'] ?? null,
                'client_numero' => $data['client_numero'] ?? null,
                'adresse' => $data['adresse'] ?? null,
                'date_vente' => $date,
                'montant_total' => $total,
                'remise' => round($remise, 2),
                'surplus' => round(array_sum(array_column($lines, 'surplus')), 2),
                'is_proforma' => $proforma,
                'offline_id' => $offlineId,
            ]);

            foreach ($lines as $index => $line) {
                $produit = $line['produit'];
                unset($line['produit']);
                DetailVente::query()->create($line + ['vente_id' => $vente->id, 'boutique_id' => $boutique->id]);
                if (!$proforma) {
                    $this->stock->move($produit, $boutique, -$line['quantite'], MouvementType::VENTE, new StockChange(
                        $user, 'Vente #'.$vente->id.($client ? ' — '.$client->nom : ''), $vente->id, $date, "produits.$index.quantite"
                    ));
                }
            }

            if (!$proforma) {
                Facture::query()->create([
                    'vente_id' => $vente->id,
                    'boutique_id' => $boutique->id,
                    'numero' => Facture::numberFor($vente),
                    'date_facture' => $date,
                    'montant_total' => $total,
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
    public function recordOnce(array $data, Boutique $boutique, User $user, string $offlineId): Vente
    {
        return RecordOnce::run(
            fn () => Vente::query()->ofBoutique($boutique)->where('offline_id', $offlineId)->first(),
            fn () => $this->record($data, $boutique, $user, $offlineId),
        );
    }

    /**
     * Unit price = base + mark-up (a fabric sold by the metre divides its lot
     * price by the lot's length); a line without prices sells at the stock's price.
     */
    private function priceLines(array $data, Boutique $boutique): array
    {
        $lines = [];
        foreach ($data['produits'] as $index => $line) {
            $produit = $this->product($line, $index, $boutique);
            $quantite = round((float) $line['quantite'], 3);
            $this->units->requireValid($produit, $boutique, $quantite, "produits.$index.quantite");
            $surplusUnitaire = max(0.0, (float) ($line['surplus_unitaire'] ?? 0));
            $base = $line['prix'] ?? null;
            $vendu = $line['prix_vendu'] ?? null;
            $base = (float) ($base ?? (isset($vendu) ? $vendu - $surplusUnitaire : StockValuation::prixVente($produit)));
            $vendu = (float) ($vendu ?? $base + $surplusUnitaire);

            $lot = $this->fabricLot($data, $produit);
            $base /= $lot;
            $vendu /= $lot;
            $surplusUnitaire /= $lot;
            $montant = round($vendu * $quantite, 2);
            // A line's discount never exceeds the line: it cannot spill onto the others.
            $remise = min($montant, max(0.0, (float) ($line['remise_unitaire'] ?? 0)) * $quantite);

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
    private function extraDiscount(array $data): float
    {
        $typed = 0.0;
        foreach ($data['produits'] as $line) {
            $typed += (float) ($line['remise_unitaire'] ?? 0) * (float) $line['quantite'];
        }

        return max(0.0, (float) ($data['remise'] ?? 0) - $typed);
    }

    private function product(array $line, int $index, Boutique $boutique): Produit
    {
        $sent = $line['produits']['id'] ?? $line['id'] ?? $line['produit_id'] ?? null;
        $nom = is_scalar($line['produits']['nom'] ?? null) ? (string) $line['produits']['nom'] : null;
        if ((is_int($sent) || (is_string($sent) && preg_match('/^-[0-9]+$/', $sent))) && (int) $sent < 0) {
            $this->refuse($index, sprintf('Le produit « %s » créé hors-ligne n\'est pas encore synchronisé.', $nom ?? $sent));
        }
        $id = PositiveId::parse($sent);
        $produit = $id === null ? null : $this->catalogue->query($boutique)->find($id);
        if ($produit === null) {
            $label = $nom ?? ($id !== null ? '#'.$id : ($sent === null ? 'sans identifiant' : 'identifiant invalide'));
            $this->refuse($index, sprintf('Produit introuvable dans cette boutique : %s.', $label));
        }

        return $produit;
    }

    private function fabricLot(array $data, Produit $produit): float
    {
        $lot = $produit->config['unite_mesure'] ?? null;

        return filter_var($data['is_vetement_sale'] ?? false, FILTER_VALIDATE_BOOLEAN) && is_numeric($lot) && (float) $lot > 0
            ? (float) $lot : 1.0;
    }

    /** Payment fields: cash sales owe nothing; a credit sale owes what its down payment leaves. */
    private function payment(array $data, bool $proforma, float $total): array
    {
        if ($proforma) {
            return ['type_paiement' => Vente::STATUT_PROFORMA, 'statut' => Vente::STATUT_PROFORMA, 'moyen_paiement' => null,
                'montant_avance' => 0, 'montant_restant' => 0, 'montant_recu' => 0, 'monnaie_rendue' => 0];
        }
        $recu = (float) ($data['montant_recu'] ?? 0);
        if (($data['type_paiement'] ?? 'contant') === 'credit') {
            $avance = min($total, (float) ($data['montant_avance'] ?? 0));
            $restant = round($total - $avance, 2);

            return ['type_paiement' => 'credit', 'statut' => $restant > 0 ? Vente::STATUT_CREDIT : Vente::STATUT_PAYEE,
                'moyen_paiement' => $data['moyen_paiement'] ?? 'credit', 'montant_avance' => $avance,
                'montant_restant' => $restant, 'montant_recu' => $data['montant_recu'] ?? $avance, 'monnaie_rendue' => 0];
        }

        return ['type_paiement' => 'contant', 'statut' => Vente::STATUT_PAYEE, 'moyen_paiement' => $data['moyen_paiement'] ?? 'especes',
            'montant_avance' => 0, 'montant_restant' => 0, 'montant_recu' => $recu, 'monnaie_rendue' => max(0, round($recu - $total, 2))];
    }

    private function refuse(int $index, string $message): never
    {
        throw ValidationException::withMessages(["produits.$index" => [$message]]);
    }
}
