<?php

namespace Tests\Feature\Accounting;

use Tests\TestCase;

/** The printed statements: one per type, named by the end date's year, for the accounting roles only. */
class StatementPdfTest extends TestCase
{
    public function test_each_statement_renders_named_by_the_year_of_its_end_date(): void
    {
        $boutique = $this->boutique();
        $comptable = $this->staff('comptable', $boutique);
        $produit = $this->product($boutique, ['nom' => 'Stylo'], 10, 1000);
        $this->api('POST', 'stocks/adjustment', $this->owner(), $boutique, ['produit_id' => $produit->id, 'quantite_physique' => 8, 'motif' => 'Casse / Avarie'])->assertOk();

        $cases = [
            ['journal', ['end_date' => '2025-12-31'], 'journal-2025.pdf'],
            ['grand_livre', [], 'grand-livre-toutes-periodes.pdf'],
            ['balance', ['start_date' => '2024-01-01', 'end_date' => '2024-12-31'], 'balance-2024.pdf'],
            ['compte_resultat', ['end_date' => '2030-06-30'], 'compte-resultat-2030.pdf'],
            ['bilan', ['end_date' => '2030-06-30'], 'bilan-2030.pdf'],
            ['inventaire', ['start_date' => '2026-01-01', 'end_date' => '2030-12-31'], 'Inventaire_2026-01-01_2030-12-31.pdf'],
        ];
        foreach ($cases as [$type, $filters, $file]) {
            $reply = $this->api('POST', 'pdf/generate', $comptable, $boutique, ['type' => $type, 'id' => 0] + $filters);
            $reply->assertOk();
            $this->assertStringStartsWith('%PDF', $reply->getContent(), $type);
            $this->assertStringContainsString($file, $reply->headers->get('Content-Disposition'), $type);
            $this->api('POST', 'pdf/generate', $this->staff('vendeur', $boutique), $boutique, ['type' => $type, 'id' => 0])->assertForbidden();
        }
        $this->api('POST', 'pdf/generate', $comptable, $boutique, ['type' => 'bilan', 'id' => 0, 'end_date' => '2030-02-31'])->assertStatus(422);
    }
}
