<?php

namespace App\Services\Pdf\Documents;

use App\Models\Boutique;
use App\Models\Vente;
use App\Services\Pdf\PdfView;
use App\Services\Sales\CustomerResolver;
use App\Services\Sales\SaleRecord;
use Illuminate\Database\Eloquent\Builder;

/** What the proforma, delivery slip and credit statement share: the sale's dossier in the after-sale layout. */
abstract class SaleDocument
{
    public function __construct(private SaleRecord $records)
    {
    }

    /** The boutique's sale matching $scope, or a 404 with $missing. */
    protected function sale(int $id, Boutique $boutique, callable $scope, string $missing): Vente
    {
        $vente = $scope(Vente::query()->ofBoutique($boutique))->find($id);
        abort_if($vente === null, 404, $missing);

        return $vente;
    }

    protected function view(string $view, Vente $vente, string $titre, string $numero, string $fileName): PdfView
    {
        $dossier = $this->records->dossier($vente);
        $client = $dossier['client']['nom'] ?? null;

        return new PdfView("pdf.after-sale.$view", [
            'dossier' => $dossier,
            'titre' => $titre,
            'numero' => $numero,
            'date' => $vente->date_vente,
            'client' => CustomerResolver::isWalkIn($client) ? null : $client,
            'brut' => round(array_sum(array_map(fn ($l) => $l['prix_unitaire'] * $l['quantite'], $dossier['detail_ventes'])), 2),
        ], $fileName);
    }
}
