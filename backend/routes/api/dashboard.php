<?php

// Dashboards: period figures, latest lines, catalogue summary, a boutique's figures, fiscal years.

use App\Http\Controllers\Dashboard\AnneeVenteController;
use App\Http\Controllers\Dashboard\DashboardController;
use App\Http\Controllers\Dashboard\VentesPeriodeController;
use Illuminate\Support\Facades\Route;

Route::middleware('shop')->group(function () {
    Route::get('ventesparjour/{annee}/{mois}/{jour}', [VentesPeriodeController::class, 'jour'])->whereNumber(['annee', 'mois', 'jour']);
    Route::get('ventesparmois/{annee}/{mois}', [VentesPeriodeController::class, 'mois'])->whereNumber(['annee', 'mois']);
    Route::get('ventesparannee/{annee}', [VentesPeriodeController::class, 'annee'])->whereNumber('annee');
    Route::get('recentvente', [DashboardController::class, 'recentes']);
    Route::get('summary', [DashboardController::class, 'summary']);
    Route::get('anneeVente', [AnneeVenteController::class, 'index']);

    Route::middleware('role:admin')->group(function () {
        Route::get('boutiques/{id}/stats', [DashboardController::class, 'boutiqueStats'])->whereNumber('id');
        Route::post('anneeVente', [AnneeVenteController::class, 'store']);
        Route::patch('anneeVente/{id}/toggle-status', [AnneeVenteController::class, 'toggle'])->whereNumber('id');
        Route::delete('anneeVente/{id}', [AnneeVenteController::class, 'destroy'])->whereNumber('id');
    });
});
