<?php

// Sales at the counter, the offline queue's sync and invoices.

use App\Http\Controllers\Sales\FactureController;
use App\Http\Controllers\Sales\SyncOfflineController;
use App\Http\Controllers\Sales\VenteController;
use Illuminate\Support\Facades\Route;

Route::middleware('shop')->group(function () {
    Route::middleware('role:gestionnaire,vendeur')->group(function () {
        Route::post('ventes', [VenteController::class, 'store']);
        Route::post('ventes/sync-offline', [SyncOfflineController::class, 'store']);
    });
    Route::get('facture/{id}', [FactureController::class, 'show'])->whereNumber('id');
});
