<?php

namespace Tests\Feature\Pdf;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\User;
use Tests\TestCase;

class FacturePdfTest extends TestCase
{
    private Boutique $boutique;
    private User $vendeur;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique('default', ['nom' => 'Quincaillerie Étoile', 'couleur_principale' => '}*{display:none']);
        $this->vendeur = $this->staff('vendeur', $this->boutique);
    }

    private function sale(bool $proforma = false): int
    {
        $produit = Produit::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Pelle à manche', 'prix_detail' => 1500]);
        Stock::query()->create(['produit_id' => $produit->id, 'boutique_id' => $this->boutique->id, 'quantite' => 10, 'prix_vente' => 1500]);

        return $this->api('POST', 'ventes', $this->vendeur, $this->boutique, [
            'produits' => [['produits' => ['id' => $produit->id], 'prix' => 1500, 'prix_vendu' => 1500, 'quantite' => 2]],
            'client_nom' => 'Awa', 'type_paiement' => 'credit', 'montant_avance' => 500, 'is_proforma' => $proforma,
        ])->assertCreated()->json('venteID');
    }

    public function test_the_invoice_pdf_is_rendered_with_the_registered_font(): void
    {
        $id = $this->sale();

        $first = $this->api('POST', 'pdf/generate', $this->vendeur, $this->boutique, ['type' => 'facture', 'id' => $id, 'boutique_id' => 999]);
        $first->assertOk()->assertHeader('Content-Type', 'application/pdf');
        $this->assertTrue(str_starts_with($first->getContent(), '%PDF-'));
        $this->assertTrue(str_contains($first->getContent(), '+DejaVuSans'), 'the text uses an embedded DejaVu subset');
        $fonts = glob(storage_path('fonts').'/korvel_sans*');
        $this->assertNotEmpty($fonts);

        $this->api('POST', 'pdf/generate', $this->vendeur, $this->boutique, ['type' => 'facture', 'id' => $id])->assertOk();
        $this->assertSame($fonts, glob(storage_path('fonts').'/korvel_sans*'), 'fonts are registered once');
    }

    public function test_the_invoice_view_holds_the_sale_in_french(): void
    {
        $id = $this->sale();
        $view = app(\App\Services\Pdf\Documents\FactureDocument::class)->build($id, [], $this->boutique, $this->vendeur);
        $html = view($view->view, $view->data + ['fontFamily' => 'x'])->render();

        $this->assertSame(sprintf('Facture_FAC-%s-%05d.pdf', now()->format('Y'), $id), $view->fileName);
        foreach (['Quincaillerie Étoile', 'EN CRÉDIT (SOLDE DÛ)', 'Pelle à manche', "3\u{202F}000 FCFA", 'Reste à Payer (Solde Dû)', "2\u{202F}500 FCFA", 'Crédit (À terme)'] as $text) {
            $this->assertStringContainsString(e($text), $html);
        }
        $this->assertStringNotContainsString('display:none', $html, 'boutique colours are checked before going into the style sheet');
    }

    /** @dataProvider refused */
    public function test_refused_requests(array $body, int $status): void
    {
        $body = array_map(fn ($v) => $v === 'SALE' ? $this->sale() : ($v === 'PROFORMA' ? $this->sale(true) : $v), $body);

        $this->api('POST', 'pdf/generate', $this->vendeur, $this->boutique, $body)->assertStatus($status)->assertJsonStructure(['message', 'error']);
    }

    public function refused(): array
    {
        return [
            'unknown type' => [['type' => 'inconnu', 'id' => 1], 422],
            'type that is not a class name' => [['type' => '../Pdf', 'id' => 1], 422],
            'proforma has no invoice' => [['type' => 'facture', 'id' => 'PROFORMA'], 404],
            'missing sale' => [['type' => 'facture', 'id' => 424242], 404],
        ];
    }

    public function test_another_boutique_cannot_print_the_invoice(): void
    {
        $id = $this->sale();

        $this->api('POST', 'pdf/generate', $this->owner(), $this->boutique(), ['type' => 'facture', 'id' => $id])->assertNotFound();
    }
}
