<?php

namespace Tests\Feature\Accounting;

use App\Models\Boutique;
use App\Models\Compte;
use App\Models\Ecriture;
use App\Models\User;
use Tests\TestCase;

/** Entries typed by hand and the boutique's own sub-accounts. */
class ManualEntryTest extends TestCase
{
    private Boutique $boutique;
    private User $comptable;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->comptable = $this->staff('comptable', $this->boutique);
    }

    public function test_a_balanced_entry_is_recorded_in_od_and_read_in_the_ledger_with_its_running_balance(): void
    {
        $this->entry([[$this->id('571'), 100000, 0], [$this->id('101'), 0, 100000]], 'Apport personnel')
            ->assertCreated()->assertJsonPath('message', 'Écriture comptable enregistrée avec succès.')
            ->assertJsonPath('data.journal.code', 'OD')->assertJsonPath('data.numero_piece', 'OD-2026-00001');
        $this->entry([[$this->id('6052'), 25000, 0], [$this->id('571'), 0, 25000]], 'Facture électricité', '2026-03-06')
            ->assertJsonPath('data.numero_piece', 'OD-2026-00002');

        $caisse = collect($this->api('GET', 'comptabilite/grand-livre?compte_id='.$this->id('571'), $this->comptable, $this->boutique)
            ->assertOk()->json())->sole();
        $this->assertSame([100000, 75000], array_column($caisse['mouvements'], 'solde_progressif'));
        $this->assertSame(['OD', 'OD'], array_column($caisse['mouvements'], 'journal'));
        $this->assertSame(75000, $caisse['solde_final']);
        $journal = $this->api('GET', 'comptabilite/ecritures?search=apport', $this->comptable, $this->boutique)->assertOk();
        $this->assertSame(['Apport personnel'], array_column($journal->json('data'), 'libelle'));
        $this->assertNull($journal->json('data.0.source_type'));
    }

    public function test_the_entry_search_ignores_case_and_reads_wildcards_as_text(): void
    {
        foreach (['Apport personnel', 'Remise 50% fournisseur', 'Frais_bancaires'] as $libelle) {
            $this->entry([[$this->id('571'), 1000, 0], [$this->id('101'), 0, 1000]], $libelle)->assertCreated();
        }

        foreach (['od-2026-00002' => ['Remise 50% fournisseur'], 'APPORT' => ['Apport personnel'],
            '%' => ['Remise 50% fournisseur'], '_' => ['Frais_bancaires'], 'od-2026-0000' => ['Frais_bancaires', 'Remise 50% fournisseur', 'Apport personnel'],
        ] as $search => $found) {
            $reply = $this->api('GET', 'comptabilite/ecritures?search='.urlencode($search), $this->comptable, $this->boutique)->assertOk();
            $this->assertSame($found, array_column($reply->json('data'), 'libelle'), $search);
        }
    }

    /** @dataProvider refusedEntries */
    public function test_an_entry_that_is_not_exactly_balanced_on_real_accounts_is_refused(array $lines, string $field): void
    {
        $lines = array_map(fn ($l) => [is_string($l[0]) ? $this->id($l[0]) : $l[0], $l[1], $l[2]], $lines);

        $this->entry($lines)->assertStatus(422)->assertJsonValidationErrors($field);
        $this->assertSame(0, Ecriture::query()->count());
    }

    public static function refusedEntries(): array
    {
        return [
            'half a franc apart, once rounded' => [[['571', 10000, 0], ['101', 0, 9999.4]], 'lignes'],
            'a line that rounds to nothing' => [[['571', 10000, 0], ['101', 0, 9999.5], ['104', 0, 0.4]], 'lignes.2'],
            'account 0' => [[[0, 1000, 0], ['101', 0, 1000]], 'lignes.0.compte_id'],
            'unknown account' => [[[999999, 1000, 0], ['101', 0, 1000]], 'lignes.0.compte_id'],
            'negative amount' => [[['571', -1000, 0], ['101', 0, -1000]], 'lignes.0.debit'],
            'one line' => [[['571', 0, 0]], 'lignes'],
            'both sides on a line' => [[['571', 1000, 1000], ['101', 0, 0]], 'lignes.0'],
            'all zero' => [[['571', 0, 0], ['101', 0, 0]], 'lignes.0'],
            'one account both sides' => [[['571', 1000, 0], ['571', 0, 1000]], 'lignes'],
        ];
    }

    public function test_a_line_rounded_to_the_franc_makes_10000_against_9999_995_balanced_and_stored_whole(): void
    {
        $this->entry([[$this->id('571'), 10000, 0], [$this->id('101'), 0, 9999.995]])->assertCreated();

        $this->assertSame([10000, 10000], [Ecriture::query()->sole()->lignes->sum('debit'), Ecriture::query()->sole()->lignes->sum('credit')]);
    }

    public function test_another_boutique_s_sub_account_is_no_account_here(): void
    {
        $other = $this->boutique('default', ['nom' => 'Autre']);
        $foreign = Compte::query()->create(['boutique_id' => $other->id, 'numero' => '571900', 'libelle' => 'Caisse ailleurs', 'classe' => 5,
            'type' => 'actif', 'sens_normal' => 'debit']);

        $this->entry([[$foreign->id, 1000, 0], [$this->id('101'), 0, 1000]])->assertStatus(422)->assertJsonValidationErrors('lignes.0.compte_id');
        $this->assertNotContains('571900', array_column($this->api('GET', 'comptabilite/comptes?classe=5', $this->comptable, $this->boutique)->json(), 'numero'));
    }

    /** @dataProvider subAccounts */
    public function test_a_sub_account_number_is_digits_of_its_class_extending_an_account_and_unique(string $numero, int $classe, int $status): void
    {
        $this->api('POST', 'comptabilite/comptes', $this->comptable, $this->boutique, ['numero' => '571101', 'libelle' => 'Caisse 2',
            'classe' => 5, 'type' => 'actif', 'sens_normal' => 'debit'])->assertCreated();

        $this->api('POST', 'comptabilite/comptes', $this->comptable, $this->boutique, ['numero' => $numero, 'libelle' => 'Compte',
            'classe' => $classe, 'type' => 'actif', 'sens_normal' => 'debit'])->assertStatus($status);
    }

    public static function subAccounts(): array
    {
        return [
            'extends 571101' => ['5711011', 5, 201],
            'extends 521' => ['52101', 5, 201],
            'first digit is not the class' => ['671101', 5, 422],
            'letters' => ['57a101', 5, 422],
            'extends nothing' => ['599101', 5, 422],
            'taken by the boutique' => ['571101', 5, 422],
            'a system number' => ['5521', 5, 422],
            'class 9' => ['911', 9, 422],
        ];
    }

    public function test_only_the_accounting_roles_read_or_write_the_books(): void
    {
        $vendeur = $this->staff('vendeur', $this->boutique, ['can_view_ca' => true]);
        foreach (['comptes', 'journaux', 'ecritures', 'grand-livre', 'balance', 'compte-resultat', 'bilan'] as $path) {
            $this->api('GET', "comptabilite/$path", $vendeur, $this->boutique)->assertForbidden();
            $this->api('GET', "comptabilite/$path", $this->comptable, $this->boutique)->assertOk();
        }
        $this->api('POST', 'comptabilite/ecritures', $vendeur, $this->boutique, [])->assertForbidden();
    }

    private function entry(array $lines, string $libelle = 'Saisie', string $date = '2026-03-05')
    {
        return $this->api('POST', 'comptabilite/ecritures', $this->comptable, $this->boutique, [
            'journal_code' => 'OD', 'date_ecriture' => $date, 'libelle' => $libelle,
            'lignes' => array_map(fn ($l) => ['compte_id' => $l[0], 'debit' => $l[1], 'credit' => $l[2], 'libelle' => $libelle], $lines),
        ]);
    }

    private function id(string $numero): int
    {
        return (int) Compte::query()->whereNull('boutique_id')->where('numero', $numero)->value('id');
    }
}
