<?php

namespace App\Http\Controllers\Turnover;

use App\Http\Controllers\Controller;
use App\Http\Requests\Turnover\ChiffreRequest;
use App\Services\Turnover\InvoiceArchive;
use App\Services\Turnover\StockJournal;
use App\Services\Turnover\TurnoverFigures;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

/** Turnover and margins, the invoice archive and the stock-movement journal of the current boutique. */
class TurnoverController extends Controller
{
    public function chiffre(ChiffreRequest $request, CurrentBoutique $current, TurnoverFigures $figures): JsonResponse
    {
        $params = $request->validated();
        $user = $request->user();

        return response()->json($figures->of($current->require(), $user->networkOwnerId(), (int) $params['annee'],
            isset($params['mois']) ? (int) $params['mois'] : null, $params['date_debut'] ?? null, $params['date_fin'] ?? null,
            $user->hasPermission('can_view_margins')));
    }

    public function factures(CurrentBoutique $current, InvoiceArchive $archive, ?int $annee = null): JsonResponse
    {
        abort_if($annee !== null && ($annee < 1900 || $annee > 9999), 404, 'Année introuvable.');

        return response()->json($archive->of($current->require(), $annee));
    }

    public function inventaires(Request $request, CurrentBoutique $current, StockJournal $journal, ?string $debut = null, ?string $fin = null): JsonResponse
    {
        foreach ([$debut, $fin] as $date) {
            abort_if($date !== null && date('Y-m-d', (int) strtotime($date)) !== $date, 422, 'Date invalide : utilisez le format AAAA-MM-JJ.');
        }
        abort_if($debut !== null && $fin !== null && $fin < $debut, 422, 'La date de fin précède la date de début.');

        return response()->json($journal->of($current->require(), $debut, $fin));
    }
}
