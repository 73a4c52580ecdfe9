<?php

use App\Http\Controllers\Customers\ClientController;
use Illuminate\Support\Facades\Route;

// Customers of the current boutique: every role counts them (dashboards), managers keep them.
Route::middleware('shop')->group(function () {
    Route::get('clients', [ClientController::class, 'index']);
    Route::middleware('role:gestionnaire')->group(function () {
        Route::get('clients/{id}', [ClientController::class, 'show'])->whereNumber('id');
        Route::post('clients', [ClientController::class, 'store']);
        Route::put('clients/{id}', [ClientController::class, 'update'])->whereNumber('id');
        Route::delete('clients/{id}', [ClientController::class, 'destroy'])->whereNumber('id');
        Route::get('clientsfidele', [ClientController::class, 'ranking']);
    });
});
