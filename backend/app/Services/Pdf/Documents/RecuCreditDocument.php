<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;

/** The receipt and statement of a credit sale: lines, down payment, repayments and what remains (`id` is the sale id). */
class RecuCreditDocument extends SaleDocument implements PdfDocument
{
    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $vente = $this->sale($id, $boutique, fn ($q) => $q->where('is_proforma', false)->where('type_paiement', 'credit'),
            'Vente à crédit introuvable.');

        return $this->view('recu_credit', $vente, 'REÇU & ÉTAT DE CRÉDIT', sprintf('CRD-%d/%s', $vente->id, now()->format('Y')),
            "recu_credit_{$vente->id}.pdf");
    }
}
