<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\Transfert;
use App\Models\User;
use App\Services\Pdf\PdfDocument;
use App\Services\Pdf\PdfView;
use App\Services\Stock\TransferRecord;

/** The slip of a transfer, for the sender or the receiver (`id` is the transfer id). */
class TransfertDocument implements PdfDocument
{
    public function __construct(private TransferRecord $records)
    {
    }

    public function build(int $id, array $params, Boutique $boutique, User $user): PdfView
    {
        $transfert = Transfert::query()->concerning($boutique)->find($id);
        abort_if($transfert === null, 404, 'Transfert introuvable.');

        return new PdfView('pdf.after-sale.transfert', [
            'transfert' => $this->records->of($transfert, $boutique),
            'date' => $transfert->date_transfert,
            'financier' => $user->hasPermission('can_view_ca') || $user->hasPermission('can_view_margins'),
        ], "transfert_{$transfert->numero_transfert}.pdf");
    }
}
