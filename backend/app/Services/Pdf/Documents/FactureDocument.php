<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Models\Vente;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;
use App\Services\Sales\InvoiceRecord;
use App\Services\Sales\PaymentLabel;

/** The A4 commercial invoice of a sale (`id` is the sale id). */
class FactureDocument implements PdfDocument
{
    public function __construct(private InvoiceRecord $invoice)
    {
    }

    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $vente = Vente::query()->ofBoutique($boutique)->whereHas('facture')->find($id);
        abort_if($vente === null, 404, 'Facture introuvable pour cette vente.');
        $facture = $this->invoice->of($vente);

        return new PdfView('pdf.facture', [
            'facture' => $facture,
            'date' => $vente->facture->date_facture,
            'paiement' => PaymentLabel::of($facture['moyen_paiement'] ?: $facture['statut']),
            'brut' => $facture['montant_total'] + $facture['montant_remis'],
        ], 'Facture_'.$facture['numeroFacture'].'.pdf');
    }
}
