<?php

namespace Tests\Feature\Expenses;

use App\Models\Depense;
use Illuminate\Support\Carbon;
use Tests\TestCase;

class ExpenseTest extends TestCase
{
    private function expense(array $overrides = []): array
    {
        return $overrides + ['type' => 'loyer', 'montant' => 150000, 'mode_paiement' => 'especes', 'date' => '2026-03-05',
            'beneficiaire' => 'Propriétaire', 'reference_piece' => 'REC-44', 'description' => 'Loyer de mars'];
    }

    public function test_the_boutique_is_the_requests_never_the_bodys_and_other_boutiques_expenses_are_not_found(): void
    {
        $mine = $this->boutique();
        $sister = $this->boutique();
        $manager = $this->staff('gestionnaire', $mine);

        $id = $this->api('POST', 'expenses', $manager, $mine, $this->expense(['boutique_id' => $sister->id]))
            ->assertCreated()->json('data.id');
        $this->assertSame($mine->id, Depense::query()->find($id)->boutique_id);

        $theirs = Depense::query()->create($this->expense(['boutique_id' => $sister->id]) + ['boutique_id' => $sister->id]);
        foreach (['GET', 'PUT', 'DELETE'] as $method) {
            $this->api($method, "expenses/$theirs->id", $this->owner(), $mine, $this->expense())->assertNotFound();
        }
        $this->assertSame(150000.0, $theirs->fresh()->montant);
        $this->assertSame([$id], array_column($this->api('GET', 'expenses', $this->owner(), $mine)->json('data'), 'id'));
        // a seller or an accountant does not keep the expenses
        foreach (['vendeur', 'comptable'] as $role) {
            $this->api('GET', 'expenses', $this->staff($role, $mine), $mine)->assertForbidden();
        }
    }

    public function test_bad_expenses_are_refused_in_french(): void
    {
        $boutique = $this->boutique();
        $cases = [
            'negative amount' => [['montant' => -1], 'montant'],
            'amount as text' => [['montant' => 'mille'], 'montant'],
            'amount too large' => [['montant' => 1e13], 'montant'],
            'unknown type' => [['type' => 'cadeau'], 'type'],
            'unknown mode' => [['mode_paiement' => 'bitcoin'], 'mode_paiement'],
            'no date' => [['date' => ''], 'date'],
            'impossible date' => [['date' => '2026-02-30'], 'date'],
        ];
        foreach ($cases as $name => [$override, $field]) {
            $reply = $this->api('POST', 'expenses', $this->owner(), $boutique, $this->expense($override));
            $this->assertSame(422, $reply->status(), $name);
            $reply->assertJsonValidationErrors($field);
        }
        $this->api('POST', 'expenses', $this->owner(), $boutique, $this->expense(['montant' => -5]))
            ->assertJsonPath('errors.montant.0', 'Le champ montant doit être un montant compris entre 0 et 1 000 000 000 000 FCFA.');
        $this->api('POST', 'expenses', $this->owner(), $boutique, $this->expense(['montant' => 0]))->assertCreated();
        $this->assertSame(1, Depense::query()->count());
    }

    public function test_an_expense_of_a_closed_day_can_no_longer_be_added_changed_or_removed(): void
    {
        $this->travelTo(Carbon::parse('2026-03-06 18:00:00'));
        $boutique = $this->boutique();
        $closedDay = $this->api('POST', 'expenses', $this->owner(), $boutique, $this->expense(['date' => '2026-03-05']))->json('data.id');
        $openDay = $this->api('POST', 'expenses', $this->owner(), $boutique, $this->expense(['date' => '2026-03-06']))->json('data.id');
        $this->api('POST', 'caisse/cloturer', $this->owner(), $boutique, ['date' => '2026-03-05', 'billetage' => []])->assertCreated();

        $refused = 'La caisse du 05/03/2026 est clôturée : ses dépenses ne peuvent plus être ajoutées, modifiées ni supprimées.';
        $this->api('PUT', "expenses/$closedDay", $this->owner(), $boutique, $this->expense(['montant' => 1]))->assertStatus(409)->assertJson(['message' => $refused]);
        $this->api('DELETE', "expenses/$closedDay", $this->owner(), $boutique)->assertStatus(409);
        $this->api('POST', 'expenses', $this->owner(), $boutique, $this->expense(['date' => '2026-03-05']))->assertStatus(409);
        // moving an open day's expense onto the closed day is the same change
        $this->api('PUT', "expenses/$openDay", $this->owner(), $boutique, $this->expense(['date' => '2026-03-05']))->assertStatus(409);
        $this->assertSame(150000.0, Depense::query()->find($closedDay)->montant);

        $this->api('PUT', "expenses/$openDay", $this->owner(), $boutique, $this->expense(['montant' => 2500, 'type' => 'transport', 'date' => '2026-03-06']))
            ->assertOk()->assertJsonPath('data.montant', 2500);
        $this->api('DELETE', "expenses/$openDay", $this->owner(), $boutique)->assertOk();
    }

    public function test_the_dashboard_sums_the_chosen_year_by_month_and_type_and_the_list_pages(): void
    {
        $boutique = $this->boutique();
        foreach ([['2026-01-10', 'loyer', 100000], ['2026-01-20', 'transport', 2500], ['2026-03-01', 'transport', 1500], ['2025-12-31', 'loyer', 99999]] as [$date, $type, $montant]) {
            Depense::query()->create($this->expense(compact('date', 'type', 'montant')) + ['boutique_id' => $boutique->id]);
        }
        Depense::query()->create($this->expense(['date' => '2026-01-10']) + ['boutique_id' => $this->boutique()->id]);

        $this->api('GET', 'expenses/dashboard?year=2026', $this->owner(), $boutique)->assertOk()->assertExactJson([
            'year' => 2026,
            'total_year' => 104000,
            'monthly_evolution' => [['month' => 1, 'total' => 102500], ['month' => 3, 'total' => 1500]],
            'breakdown_by_type' => [['type' => 'loyer', 'total' => 100000], ['type' => 'transport', 'total' => 4000]],
        ]);
        $this->api('GET', 'expenses/dashboard?year=2020', $this->owner(), $boutique)
            ->assertJson(['total_year' => 0, 'monthly_evolution' => [], 'breakdown_by_type' => []]);
        $this->api('GET', 'expenses/dashboard?year=abc', $this->owner(), $boutique)->assertStatus(422);

        for ($i = 0; $i < 15; $i++) {
            Depense::query()->create($this->expense() + ['boutique_id' => $boutique->id]);
        }
        $page = $this->api('GET', 'expenses?page=2', $this->owner(), $boutique)->assertOk()
            ->assertJson(['current_page' => 2, 'last_page' => 2, 'total' => 19])->assertJsonCount(4, 'data');
        $this->assertSame(['2026-03-01', '2026-01-20', '2026-01-10', '2025-12-31'], array_column($page->json('data'), 'date'), 'newest first');
    }
}
