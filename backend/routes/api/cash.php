<?php

// The day's cash session: status, closing and Z ticket.

use App\Http\Controllers\Cash\CaisseController;
use Illuminate\Support\Facades\Route;

Route::middleware(['shop', 'role:gestionnaire,vendeur'])->group(function () {
    Route::get('caisse/session-status', [CaisseController::class, 'status']);
    Route::post('caisse/cloturer', [CaisseController::class, 'cloturer']);
    Route::get('caisse/ticket-z/{id}', [CaisseController::class, 'ticketZ'])->whereNumber('id');
});
