<?php

// The books of the current boutique (chart, journal, ledger, statements) and the analytic views
// of the accounting menu (turnover, invoice archive, stock-movement journal).

use App\Http\Controllers\Accounting\CompteController;
use App\Http\Controllers\Accounting\EcritureController;
use App\Http\Controllers\Accounting\StatementController;
use App\Http\Controllers\Turnover\TurnoverController;
use Illuminate\Support\Facades\Route;

Route::middleware(['shop', 'role:gestionnaire,comptable'])->prefix('comptabilite')->group(function () {
    Route::get('comptes', [CompteController::class, 'index']);
    Route::post('comptes', [CompteController::class, 'store']);
    Route::get('journaux', [EcritureController::class, 'journaux']);
    Route::get('ecritures', [EcritureController::class, 'index']);
    Route::post('ecritures', [EcritureController::class, 'store']);
    Route::get('grand-livre', [StatementController::class, 'grandLivre']);
    Route::get('balance', [StatementController::class, 'balance']);
    Route::get('compte-resultat', [StatementController::class, 'compteResultat']);
    Route::get('bilan', [StatementController::class, 'bilan']);
});

Route::middleware('shop')->group(function () {
    Route::get('chiffre', [TurnoverController::class, 'chiffre'])
        ->middleware(['role:gestionnaire,comptable,vendeur', 'permission:can_view_ca']);
    Route::middleware('role:gestionnaire,comptable,vendeur')->group(function () {
        Route::get('facturations', [TurnoverController::class, 'factures']);
        Route::get('facturations/{annee}', [TurnoverController::class, 'factures'])->whereNumber('annee');
    });
    Route::middleware('role:gestionnaire,comptable')->group(function () {
        Route::get('inventaires', [TurnoverController::class, 'inventaires']);
        Route::get('inventaires/{debut}/{fin}', [TurnoverController::class, 'inventaires'])
            ->where(['debut' => '\d{4}-\d{2}-\d{2}', 'fin' => '\d{4}-\d{2}-\d{2}']);
    });
});
