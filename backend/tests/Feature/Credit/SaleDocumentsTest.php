<?php

namespace Tests\Feature\Credit;

use App\Models\Boutique;
use App\Models\Produit;
use App\Models\User;
use App\Services\Pdf\PdfDocuments;
use Tests\Support\SellsAtTheCounter;
use Tests\TestCase;

/** The proforma, the delivery slip and the credit statement: the right sales, in French, with the dossier's figures. */
class SaleDocumentsTest extends TestCase
{
    use SellsAtTheCounter;

    private Boutique $boutique;
    private User $vendeur;
    private Produit $frigo;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique('default', ['nom' => 'Quincaillerie Étoile']);
        $this->vendeur = $this->staff('vendeur', $this->boutique);
        $this->frigo = $this->product($this->boutique, ['nom' => 'Réfrigérateur', 'reference' => 'FRG-1'], 5, 50000);
    }

    private function html(string $type, int $id): string
    {
        $view = app(PdfDocuments::class)->for($type)->build($id, [], $this->boutique, $this->vendeur);

        return view($view->view, $view->data + ['fontFamily' => 'x'])->render();
    }

    public function test_the_credit_statement_shows_payments_and_what_remains(): void
    {
        $vente = $this->creditSale($this->vendeur, $this->boutique, $this->frigo, 1, 10000);
        $this->api('POST', 'credits/payments', $this->vendeur, $this->boutique, ['vente_id' => $vente->id, 'montant' => 15000, 'mode_paiement' => 'Chèque', 'notes' => 'BDM 42'])->assertCreated();

        $html = $this->html('recu_credit', $vente->id);
        foreach (['REÇU &amp; ÉTAT DE CRÉDIT', 'SOLDE EN COURS', 'AVANCE INITIALE (À LA VENTE)', 'BDM 42', 'Chèque', "25\u{202F}000 FCFA", 'Moussa Keïta', 'Quincaillerie Étoile'] as $text) {
            $this->assertStringContainsString($text, $html);
        }
        $this->api('POST', 'credits/payments', $this->vendeur, $this->boutique, ['vente_id' => $vente->id, 'montant' => 25000])->assertCreated();
        $this->assertStringContainsString('INTÉGRALEMENT SOLDÉ', $this->html('recu_credit', $vente->id));
        $this->assertMatchesRegularExpression('/RESTE À PAYER \(SOLDE DÛ\) :<\/td><td class="num">0 FCFA/', $this->html('recu_credit', $vente->id));
        $this->api('POST', 'pdf/generate', $this->vendeur, $this->boutique, ['type' => 'recu_credit', 'id' => $vente->id])
            ->assertOk()->assertHeader('Content-Type', 'application/pdf');
    }

    public function test_each_document_takes_only_its_kind_of_sale(): void
    {
        $paid = $this->sell($this->vendeur, $this->boutique, [[$this->frigo, 1]]);
        $proforma = $this->sell($this->vendeur, $this->boutique, [[$this->frigo, 2]], ['is_proforma' => true, 'client_nom' => 'ANONYME']);

        $this->assertStringContainsString(sprintf('PRO-%s-%05d', now()->format('Y'), $proforma->id), $this->html('proforma', $proforma->id));
        $this->assertStringContainsString('CLIENT DE PASSAGE', $this->html('proforma', $proforma->id));
        $this->assertStringContainsString(sprintf('BL-%s-%05d', now()->format('Y'), $paid->id), $this->html('bordereau', $paid->id));
        foreach ([['proforma', $paid->id], ['bordereau', $proforma->id], ['recu_credit', $paid->id]] as [$type, $id]) {
            $this->api('POST', 'pdf/generate', $this->vendeur, $this->boutique, ['type' => $type, 'id' => $id])->assertNotFound();
        }
    }
}
