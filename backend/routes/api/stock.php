<?php

// Stock that is not sold: goods received (replenishment) and transfers between boutiques.

use App\Http\Controllers\Stock\ReapproController;
use App\Http\Controllers\Stock\TransfertController;
use Illuminate\Support\Facades\Route;

Route::middleware('shop')->group(function () {
    Route::middleware(['role:gestionnaire,comptable,vendeur', 'permission:can_reappro'])->group(function () {
        Route::get('reappro', [ReapproController::class, 'index']);
        Route::post('reappro', [ReapproController::class, 'store']);
    });

    Route::middleware('role:gestionnaire,vendeur')->group(function () {
        Route::get('transferts', [TransfertController::class, 'index']);
        Route::get('transferts/boutiques', [TransfertController::class, 'boutiques']);
        Route::get('transferts/{id}', [TransfertController::class, 'show'])->whereNumber('id');
        Route::post('transferts', [TransfertController::class, 'store']);
    });
});
