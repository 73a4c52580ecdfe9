<?php

namespace Tests\Feature\Accounting;

use App\Models\Boutique;
use App\Models\Depense;
use App\Models\Ecriture;
use App\Models\EcritureLigne;
use App\Models\Produit;
use App\Models\User;
use App\Models\Vente;
use App\Services\Accounting\Backfill;
use Illuminate\Support\Facades\DB;
use Tests\TestCase;

/** The books derived from a day of mixed activity, live and rebuilt by the backfill. */
class BooksTest extends TestCase
{
    private Boutique $boutique;
    private Boutique $annexe;
    private User $gestionnaire;
    private Produit $stylo;
    private Produit $cahier;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->annexe = $this->boutique('default', ['nom' => 'Annexe']);
        $this->gestionnaire = $this->staff('gestionnaire', $this->boutique, array_fill_keys(['can_reappro', 'can_view_ca', 'can_view_margins', 'can_change_prices'], true));
        // Goods arrive through a replenishment, so their purchase is in the books.
        $this->stylo = $this->product($this->boutique, ['nom' => 'Stylo'], 0, 1000);
        $this->cahier = $this->product($this->boutique, ['nom' => 'Cahier'], 0, 2500);
        $this->api('POST', 'reappro', $this->gestionnaire, $this->boutique, ['produits' => [
            ['produit_id' => $this->stylo->id, 'quantite' => 20, 'prix_achat' => 600],
            ['produit_id' => $this->cahier->id, 'quantite' => 10, 'prix_achat' => 1500],
        ]])->assertOk();
    }

    public function test_a_day_of_mixed_activity_keeps_every_invariant(): void
    {
        $this->dayOfActivity();

        $this->assertInvariants();
        // The wave sale's refund leaves the Wave account, not the cash drawer.
        $retour = Ecriture::query()->where('source_type', 'retour')->with('lignes.compte')->sole();
        $credited = $retour->lignes->where('credit', '>', 0)->map(fn ($l) => $l->compte->numero)->values()->all();
        $this->assertSame(['5521'], $credited);
        $this->assertSame(2500, $retour->lignes->firstWhere('compte.numero', '7018')->debit);
        $conversion = Ecriture::query()->where('source_type', 'conversion')->with('lignes.compte')->sole();
        $this->assertEquals(['5522' => [2500, 0], '701' => [0, 2500]],
            $conversion->lignes->mapWithKeys(fn ($l) => [$l->compte->numero => [$l->debit, $l->credit]])->all());
        // A purchase is counted once: stocked at reception, the "achat marchandise" payment only settles the supplier.
        $this->assertSame(0, $this->net('601'));
        $this->assertSame(-(20 * 600 + 10 * 1500) + 10000, $this->net('401'));
    }

    public function test_the_backfill_rebuilds_the_same_books_and_adds_nothing_when_run_again(): void
    {
        $this->dayOfActivity();
        $live = $this->balances();
        $count = Ecriture::query()->count();

        DB::table('ecriture_lignes')->delete();
        DB::table('ecritures')->delete();
        app(Backfill::class)->run();

        $this->assertSame($live, $this->balances());
        $this->assertSame($count, Ecriture::query()->count());
        $this->assertInvariants();
        $this->assertSame(0, app(Backfill::class)->run());
        $this->assertSame($count, Ecriture::query()->count());
    }

    public function test_a_changed_expense_is_reversed_and_posted_again_and_a_deleted_one_leaves_nothing(): void
    {
        $this->api('POST', 'expenses', $this->gestionnaire, $this->boutique,
            ['type' => 'loyer', 'montant' => 50000, 'mode_paiement' => 'especes', 'date' => '2026-03-05'])->assertSuccessful();
        $id = Depense::query()->latest('id')->value('id');
        $this->api('PUT', "expenses/$id", $this->gestionnaire, $this->boutique,
            ['type' => 'transport', 'montant' => 30000, 'mode_paiement' => 'wave', 'date' => '2026-03-06'])->assertOk();

        $this->assertSame(0, $this->net('6222'));
        $this->assertSame(30000, $this->net('618'));
        $this->assertSame(-30000, $this->net('5521'));
        $this->assertSame(0, $this->net('571'));

        $this->api('DELETE', "expenses/$id", $this->gestionnaire, $this->boutique)->assertOk();
        $this->assertSame(0, $this->net('618'));
        $this->assertSame(0, $this->net('5521'));
        $this->assertInvariants();
    }

    public function test_a_refused_sale_leaves_no_entry_and_a_replayed_offline_sale_is_posted_once(): void
    {
        $before = Ecriture::query()->count();
        $this->api('POST', 'ventes', $this->gestionnaire, $this->boutique, ['type_paiement' => 'contant', 'moyen_paiement' => 'especes',
            'produits' => [['produits' => ['id' => $this->stylo->id], 'quantite' => 1], ['produits' => ['id' => $this->cahier->id], 'quantite' => 99]]])
            ->assertStatus(422);
        $this->assertSame($before, Ecriture::query()->count());

        $sale = ['offline_id' => 'off_compta_1', 'type_paiement' => 'contant', 'moyen_paiement' => 'wave', 'montant_recu' => 1000,
            'produits' => [['produits' => ['id' => $this->stylo->id], 'quantite' => 1]]];
        foreach ([1, 2] as $send) {
            $this->api('POST', 'ventes/sync-offline', $this->gestionnaire, $this->boutique, ['ventes' => [$sale]])->assertOk();
        }
        $this->assertSame(1, Ecriture::query()->where('source_type', 'vente')->count());
        $this->assertSame(1000, $this->net('5521'));
        $this->assertInvariants();
    }

    /** Cash, Wave and credit sales, a converted proforma, a repayment, a return, a cancellation, expenses, an adjustment, a transfer and a closing with a gap. */
    private function dayOfActivity(): void
    {
        $today = now()->toDateString();
        $cash = $this->sell([[$this->stylo, 3]], ['moyen_paiement' => 'especes', 'montant_recu' => 5000]);
        $wave = $this->sell([[$this->cahier, 2]], ['moyen_paiement' => 'wave', 'montant_recu' => 5000]);
        $credit = $this->sell([[$this->stylo, 4], [$this->cahier, 1]],
            ['type_paiement' => 'credit', 'moyen_paiement' => 'credit', 'montant_avance' => 1500, 'client_nom' => 'Awa Traoré', 'client_numero' => '76000001']);
        $this->sell([[$this->stylo, 1]], ['moyen_paiement' => 'orange_money', 'montant_recu' => 1000]);
        $annulee = $this->sell([[$this->stylo, 2]], ['moyen_paiement' => 'especes', 'montant_recu' => 2000]);
        $proforma = $this->sell([[$this->cahier, 1]], ['is_proforma' => true]);
        $this->api('POST', "proformas/$proforma->id/convert", $this->gestionnaire, $this->boutique,
            ['type_paiement' => 'contant', 'moyen_paiement' => 'orange_money', 'montant_recu' => 2500])->assertOk();

        $this->api('POST', 'credits/payments', $this->gestionnaire, $this->boutique,
            ['vente_id' => $credit->id, 'montant' => 2000, 'mode_paiement' => 'Mobile Money'])->assertSuccessful();
        $wave->load('detailVentes');
        $ligne = $wave->detailVentes->first();
        $this->api('POST', 'retourvente', $this->gestionnaire, $this->boutique, ['vente_id' => $wave->id, 'remise' => 0, 'produits' => [
            ['produit' => ['id' => $ligne->produit_id], 'quantite' => 1, 'prix_unitaire' => $ligne->prix_unitaire, 'remise' => 0],
        ]])->assertOk();
        $this->api('GET', "annulevente/$annulee->id", $this->gestionnaire, $this->boutique)->assertOk();
        foreach ([['loyer', 25000, 'especes'], ['achat marchandise', 10000, 'virement'], ['électricité', 7000, 'orange_money']] as [$type, $montant, $mode]) {
            $this->api('POST', 'expenses', $this->gestionnaire, $this->boutique,
                ['type' => $type, 'montant' => $montant, 'mode_paiement' => $mode, 'date' => $today])->assertSuccessful();
        }
        $this->api('POST', 'stocks/adjustment', $this->gestionnaire, $this->boutique,
            ['produit_id' => $this->cahier->id, 'quantite_physique' => 6, 'motif' => 'Casse / Avarie'])->assertOk();
        $this->api('POST', 'transferts', $this->gestionnaire, $this->boutique,
            ['boutique_dest_id' => $this->annexe->id, 'articles' => [['produit_id' => $this->stylo->id, 'quantite' => 2]]])->assertSuccessful();
        $this->api('POST', 'caisse/cloturer', $this->gestionnaire, $this->boutique,
            ['date' => $today, 'fond_de_caisse' => 0, 'billetage' => ['500' => 1]])->assertSuccessful();
        $this->assertNotSame(0, $this->net('658') + $this->net('758'), 'the closing gap is posted');
        $this->assertSame(Vente::STATUT_ANNULEE, $annulee->refresh()->statut);
    }

    private function assertInvariants(): void
    {
        $entries = Ecriture::query()->with('lignes')->get();
        $this->assertNotEmpty($entries);
        foreach ($entries as $entry) {
            $this->assertGreaterThanOrEqual(2, $entry->lignes->count(), $entry->libelle);
            foreach ($entry->lignes as $ligne) {
                $this->assertTrue(($ligne->debit > 0) xor ($ligne->credit > 0), "one side per line: $entry->libelle");
            }
            $this->assertSame($entry->lignes->sum('debit'), $entry->lignes->sum('credit'), $entry->libelle);
        }
        foreach ([$this->boutique, $this->annexe] as $boutique) {
            $balance = $this->api('GET', 'comptabilite/balance', $this->owner(), $boutique)->assertOk()->json();
            $this->assertTrue($balance['totaux']['is_equilibree']);
            $resultat = $this->api('GET', 'comptabilite/compte-resultat', $this->owner(), $boutique)->assertOk()->json('resultat_net');
            $bilan = $this->api('GET', 'comptabilite/bilan', $this->owner(), $boutique)->assertOk()->json();
            $this->assertTrue($bilan['equilibre']);
            $this->assertSame($bilan['actif']['total'], $bilan['passif']['total']);
            $ligneResultat = collect($bilan['passif']['capitaux'])->first(fn ($r) => in_array($r['numero'], ['131', '139'], true));
            $this->assertSame($resultat, $ligneResultat['net'] ?? 0);
        }
        $aged = $this->api('GET', 'clients/aging-balance', $this->gestionnaire, $this->boutique)->assertOk()->json('total_receivables');
        $this->assertEquals($aged, $this->net('411'));
        $annee = (int) now()->format('Y');
        $chiffre = $this->api('GET', "chiffre?annee=$annee", $this->gestionnaire, $this->boutique)->assertOk()->json('annual_stats.total_ca');
        [$y, $m, $d] = explode('-', now()->toDateString());
        $dashboard = $this->api('GET', "ventesparjour/$y/$m/$d", $this->gestionnaire, $this->boutique)->assertOk()->json('0.total');
        $this->assertEquals($chiffre, -$this->net('701', true));
        $this->assertEquals($dashboard, -$this->net('701', true));
    }

    /** Debit minus credit on an account of the main boutique (with its sub-accounts when $family). */
    private function net(string $numero, bool $family = false): int
    {
        return (int) EcritureLigne::query()->join('comptes', 'comptes.id', '=', 'ecriture_lignes.compte_id')
            ->where('ecriture_lignes.boutique_id', $this->boutique->id)
            ->where('comptes.numero', $family ? 'like' : '=', $family ? "$numero%" : $numero)
            ->sum(DB::raw('debit - credit'));
    }

    private function balances(): array
    {
        return EcritureLigne::query()->join('comptes', 'comptes.id', '=', 'ecriture_lignes.compte_id')
            ->groupBy('ecriture_lignes.boutique_id', 'comptes.numero')->orderBy('ecriture_lignes.boutique_id')->orderBy('comptes.numero')
            ->selectRaw("ecriture_lignes.boutique_id || '-' || comptes.numero AS k, SUM(debit) - SUM(credit) AS net")
            ->pluck('net', 'k')->map(fn ($n) => (int) $n)->all();
    }

    /** @param list<array{Produit, int}> $lines */
    private function sell(array $lines, array $payment): Vente
    {
        $id = $this->api('POST', 'ventes', $this->gestionnaire, $this->boutique, $payment + [
            'type_paiement' => 'contant',
            'produits' => array_map(fn ($l) => ['produits' => ['id' => $l[0]->id], 'quantite' => $l[1]], $lines),
        ])->assertSuccessful()->json('venteID');

        return Vente::query()->findOrFail($id);
    }
}
