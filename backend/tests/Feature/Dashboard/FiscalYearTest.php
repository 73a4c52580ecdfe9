<?php

namespace Tests\Feature\Dashboard;

use App\Models\Vente;
use Tests\TestCase;

class FiscalYearTest extends TestCase
{
    public function test_one_year_is_active_at_a_time_and_deleting_a_year_keeps_its_sales(): void
    {
        $boutique = $this->boutique();
        $owner = $this->owner();
        $y2025 = $this->api('POST', 'anneeVente', $owner, $boutique, ['annee' => 2025, 'is_active' => true])->assertCreated()->json('data.id');
        $y2026 = $this->api('POST', 'anneeVente', $owner, $boutique, ['annee' => 2026, 'is_active' => true])->assertCreated()->json('data.id');
        $active = fn () => array_column(array_filter($this->api('GET', 'anneeVente', $owner, $boutique)->json(), fn ($y) => $y['is_active']), 'annee');
        $this->assertSame([2026], $active());

        $this->api('PATCH', "anneeVente/$y2025/toggle-status", $owner, $boutique, [])->assertOk();
        $this->assertSame([2025], $active());
        $this->api('PATCH', "anneeVente/$y2025/toggle-status", $owner, $boutique, [])->assertOk();
        $this->assertSame([], $active());

        $this->api('POST', 'anneeVente', $owner, $boutique, ['annee' => 2026])->assertStatus(409);
        foreach ([['annee' => 'deux'], ['annee' => 1999], ['annee' => 2026.5], []] as $body) {
            $this->api('POST', 'anneeVente', $owner, $boutique, $body)->assertStatus(422)->assertJsonValidationErrors('annee');
        }

        $vente = $this->invoicedSale($boutique, null, 5000, 0, ['date_vente' => '2026-05-01 10:00:00']);
        $this->api('DELETE', "anneeVente/$y2026", $owner, $boutique)->assertOk();
        $this->assertNotNull(Vente::query()->find($vente->id));
        $this->assertSame([2025], array_column($this->api('GET', 'anneeVente', $owner, $boutique)->json(), 'annee'));
    }

    public function test_years_belong_to_one_network_and_only_administrators_change_them(): void
    {
        $boutique = $this->boutique();
        $id = $this->api('POST', 'anneeVente', $this->owner(), $boutique, ['annee' => 2026])->json('data.id');
        $manager = $this->staff('gestionnaire', $boutique);
        $this->api('GET', 'anneeVente', $manager, $boutique)->assertOk()->assertJsonPath('0.annee', 2026);
        $this->api('POST', 'anneeVente', $manager, $boutique, ['annee' => 2027])->assertForbidden();
        $this->api('DELETE', "anneeVente/$id", $manager, $boutique)->assertForbidden();

        $stranger = $this->createOwner('autre@test.local');
        $theirs = $this->boutique('default', [], $stranger);
        $this->api('GET', 'anneeVente', $stranger, $theirs)->assertExactJson([]);
        $this->api('PATCH', "anneeVente/$id/toggle-status", $stranger, $theirs, [])->assertNotFound();
        $this->api('DELETE', "anneeVente/$id", $stranger, $theirs)->assertNotFound();

        // a shared database's backup keeps each network's years to itself
        $this->api('POST', 'anneeVente', $stranger, $theirs, ['annee' => 2031])->assertCreated();
        $dump = $this->api('GET', 'backup/download', $this->owner(), $boutique)->assertOk()->streamedContent();
        $this->assertStringContainsString('INSERT INTO "annees_vente"', $dump);
        $this->assertStringNotContainsString('2031', $dump);
    }
}
