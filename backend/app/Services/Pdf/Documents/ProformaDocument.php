<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;
use App\Services\Sales\DocumentNumber;

/** The A4 proforma (quotation) of a proforma not yet converted (`id` is its sale id). */
class ProformaDocument extends SaleDocument implements PdfDocument
{
    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $vente = $this->sale($id, $boutique, fn ($q) => $q->where('is_proforma', true), 'Pro-forma introuvable.');

        return $this->view('proforma', $vente, 'FACTURE PRO-FORMA', DocumentNumber::of('PRO', $vente), "proforma_{$vente->id}.pdf");
    }
}
