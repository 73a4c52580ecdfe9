<?php

// Daily reports: list, generation, PDF and WhatsApp summary.

use App\Http\Controllers\Reports\RapportController;
use Illuminate\Support\Facades\Route;

Route::middleware(['shop', 'role:gestionnaire'])->group(function () {
    Route::get('rapports', [RapportController::class, 'index']);
    Route::post('rapports/generer', [RapportController::class, 'generer']);
    Route::get('rapports/{id}', [RapportController::class, 'show'])->whereNumber('id');
    Route::post('rapports/{id}/whatsapp', [RapportController::class, 'whatsapp'])->whereNumber('id');
});

// The closing screen's cashiers download the A4 report of the day they closed.
Route::middleware(['shop', 'role:gestionnaire,vendeur'])
    ->get('rapports/{id}/download', [RapportController::class, 'download'])->whereNumber('id');
