<?php

// After the sale: the journal, returns, cancellations and proformas.

use App\Http\Controllers\History\AnnulationVenteController;
use App\Http\Controllers\History\HistoriqueController;
use App\Http\Controllers\History\ProformaController;
use App\Http\Controllers\History\RetourVenteController;
use Illuminate\Support\Facades\Route;

Route::middleware('shop')->group(function () {
    Route::get('historique', [HistoriqueController::class, 'index']);
    Route::get('historique/{id}', [HistoriqueController::class, 'show'])->whereNumber('id');
    Route::get('proformas', [ProformaController::class, 'index']);

    // Correcting or converting a sale is the sellers' and managers' work; an accountant reads.
    Route::middleware('role:gestionnaire,vendeur')->group(function () {
        Route::post('retourvente', [RetourVenteController::class, 'store']);
        Route::get('annulevente/{id}', AnnulationVenteController::class)->whereNumber('id');
        Route::post('proformas/{id}/convert', [ProformaController::class, 'convert'])->whereNumber('id');
    });
});
