<?php

// Expenses of the current boutique and their yearly dashboard.

use App\Http\Controllers\Expenses\ExpenseController;
use Illuminate\Support\Facades\Route;

Route::middleware(['shop', 'role:gestionnaire'])->group(function () {
    Route::get('expenses', [ExpenseController::class, 'index']);
    Route::get('expenses/dashboard', [ExpenseController::class, 'dashboard']);
    Route::get('expenses/{id}', [ExpenseController::class, 'show'])->whereNumber('id');
    Route::post('expenses', [ExpenseController::class, 'store']);
    Route::put('expenses/{id}', [ExpenseController::class, 'update'])->whereNumber('id');
    Route::delete('expenses/{id}', [ExpenseController::class, 'destroy'])->whereNumber('id');
});
