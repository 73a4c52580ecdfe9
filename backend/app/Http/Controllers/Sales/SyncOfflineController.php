<?php

namespace App\Http\Controllers\Sales;

use App\Http\Controllers\Controller;
use App\Http\Requests\Sales\SyncOfflineRequest;
use App\Services\Sales\OfflineSaleSync;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

/**
 * POST /ventes/sync-offline: one result per queued sale (see OfflineSaleSync). `synced` lists
 * the sales recorded now or before (the counter drops them from its queue), `errors` the others.
 */
class SyncOfflineController extends Controller
{
    public function store(SyncOfflineRequest $request, OfflineSaleSync $sync, CurrentBoutique $current): JsonResponse
    {
        $results = collect($sync->sync($request->input('ventes'), $current->require(), $request->user()));
        [$synced, $errors] = $results->partition(fn (array $result) => OfflineSaleSync::isSynced($result));
        $counts = $results->countBy('statut');

        $message = $synced->count().' vente(s) hors-ligne synchronisée(s)';
        if ($counts->get(OfflineSaleSync::REFUSED)) {
            $message .= ', '.$counts->get(OfflineSaleSync::REFUSED).' refusée(s)';
        }
        if ($counts->get(OfflineSaleSync::RETRY)) {
            $message .= ', '.$counts->get(OfflineSaleSync::RETRY).' en attente';
        }

        return response()->json([
            'message' => $message.'.',
            'synced' => $synced->values(),
            'errors' => $errors->values(),
        ]);
    }
}
