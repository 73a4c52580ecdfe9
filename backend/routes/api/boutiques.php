<?php

use App\Http\Controllers\Boutiques\BoutiqueController;
use App\Http\Controllers\Boutiques\BoutiqueOpeningController;
use App\Http\Controllers\Boutiques\NetworkReportController;
use Illuminate\Support\Facades\Route;

// Boutiques of the network: everyone reads theirs, the owner administers them.
Route::middleware('shop')->group(function () {
    Route::get('boutiques', [BoutiqueController::class, 'index']);
    Route::get('boutiques/{id}', [BoutiqueController::class, 'show'])->whereNumber('id');
    Route::middleware('role:admin')->group(function () {
        Route::post('boutiques', [BoutiqueController::class, 'store']);
        Route::post('boutiques/store-with-manager', BoutiqueOpeningController::class);
        Route::put('boutiques/{id}', [BoutiqueController::class, 'update'])->whereNumber('id');
        Route::delete('boutiques/{id}', [BoutiqueController::class, 'destroy'])->whereNumber('id');
        Route::get('boutiques-reports', NetworkReportController::class);
    });
});
