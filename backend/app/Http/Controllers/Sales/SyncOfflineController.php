<?php

namespace App\Http\Controllers\Sales;

use App\Http\Controllers\Controller;
use App\Http\Requests\Sales\SyncOfflineRequest;
use App\Services\Sales\OfflineSaleSync;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;

class SyncOfflineController extends Controller
{
    public function store(SyncOfflineRequest $request, OfflineSaleSync $sync, CurrentBoutique $current): JsonResponse
    {
        $result = $sync->sync($request->input('ventes'), $current->require(), $request->user());
        $message = count($result['synced']).' vente(s) hors-ligne synchronisée(s)';
        if ($result['errors'] !== []) {
            $message .= ', '.count($result['errors']).' refusée(s)';
        }

        return response()->json(['message' => $message.'.'] + $result);
    }
}
