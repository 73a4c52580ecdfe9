<?php

// PDF documents by type (see App\Services\Pdf\PdfDocument).

use App\Http\Controllers\Pdf\PdfController;
use Illuminate\Support\Facades\Route;

Route::middleware('shop')->post('pdf/generate', [PdfController::class, 'generate']);
