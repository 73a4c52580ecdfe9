<?php

namespace App\Http\Controllers\Pdf;

use App\Http\Controllers\Controller;
use App\Http\Requests\Pdf\GeneratePdfRequest;
use App\Services\Pdf\PdfDocuments;
use App\Services\Pdf\PdfRenderer;
use App\Support\CurrentBoutique;
use Illuminate\Http\Response;

class PdfController extends Controller
{
    /** Answers the PDF itself; the document is always taken from the boutique the request works in. */
    public function generate(GeneratePdfRequest $request, PdfDocuments $documents, PdfRenderer $renderer, CurrentBoutique $current): Response
    {
        $params = $request->except(['type', 'id', 'boutique_id']);
        $document = $documents->for($request->input('type'))
            ->build((int) $request->input('id', 0), $params, $current->require(), $request->user());

        return response($renderer->render($document), 200, [
            'Content-Type' => 'application/pdf',
            'Content-Disposition' => 'inline; filename="'.addcslashes($document->fileName, '"\\').'"',
        ]);
    }
}
