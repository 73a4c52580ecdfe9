<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\User;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;
use App\Services\Sales\DocumentNumber;

/** The A4 delivery slip of a real sale (`id` is the sale id). */
class BordereauDocument extends SaleDocument implements PdfDocument
{
    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $vente = $this->sale($id, $boutique, fn ($q) => $q->where('is_proforma', false), 'Bordereau de livraison introuvable.');

        return $this->view('bordereau', $vente, 'BORDEREAU DE LIVRAISON', DocumentNumber::of('BL', $vente), "bordereau_livraison_{$vente->id}.pdf");
    }
}
