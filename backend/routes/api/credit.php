<?php

// Customer credit: credit sales, the sale dossier, repayments and the aged balance.

use App\Http\Controllers\Credit\AgingBalanceController;
use App\Http\Controllers\Credit\CreditController;
use App\Http\Controllers\Credit\CreditPaymentController;
use Illuminate\Support\Facades\Route;

Route::middleware('shop')->group(function () {
    Route::get('credits', [CreditController::class, 'index']);
    Route::get('credits/statement/{id}', [CreditController::class, 'statement'])->whereNumber('id');
    Route::get('credits/statement/{id}/history', [CreditController::class, 'history'])->whereNumber('id');
    Route::post('credits/payments', [CreditPaymentController::class, 'store']);
    Route::get('clients/aging-balance', AgingBalanceController::class);
});
