<?php

namespace App\Http\Controllers\Reports;

use App\Http\Controllers\Controller;
use App\Http\Requests\Reports\GenerateRapportRequest;
use App\Models\RapportJournalier;
use App\Services\Pdf\Documents\RapportDocument;
use App\Services\Pdf\PdfRenderer;
use App\Services\Reports\DailyReports;
use App\Services\Reports\ReportRecord;
use App\Services\Reports\WhatsAppSummary;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;
use Illuminate\Http\Response;

/** The current boutique's daily reports. */
class RapportController extends Controller
{
    private const PER_PAGE = 15;

    public function __construct(private CurrentBoutique $current, private DailyReports $reports)
    {
    }

    public function index(Request $request): JsonResponse
    {
        $filters = $request->validate([
            'start_date' => ['nullable', 'date_format:Y-m-d'],
            'end_date' => ['nullable', 'date_format:Y-m-d'],
        ]);
        $page = $this->reports->page($this->current->require(), $filters['start_date'] ?? null, $filters['end_date'] ?? null, self::PER_PAGE);
        $page->setCollection($page->getCollection()->map(fn ($report) => ReportRecord::of($report)));

        return response()->json($page);
    }

    public function show(int $id): JsonResponse
    {
        return response()->json(ReportRecord::of($this->find($id)));
    }

    public function generer(GenerateRapportRequest $request): JsonResponse
    {
        $report = $this->reports->generate($this->current->require(), $request->validated()['date']);

        return response()->json(['message' => 'Rapport généré avec succès.', 'report' => ReportRecord::of($report)]);
    }

    public function download(int $id, RapportDocument $document, PdfRenderer $renderer): Response
    {
        $view = $document->ofReport($this->find($id));

        return response($renderer->render($view), 200, [
            'Content-Type' => 'application/pdf',
            'Content-Disposition' => 'attachment; filename="'.$view->fileName.'"',
        ]);
    }

    /** Marks the report sent and answers the click-to-chat link that sends it. */
    public function whatsapp(int $id): JsonResponse
    {
        $report = $this->find($id);
        $report->update(['sent_at' => now()]);

        return response()->json([
            'message' => 'Rapport prêt à être envoyé par WhatsApp.',
            'whatsapp_link' => WhatsAppSummary::link($report),
            'report' => ReportRecord::of($report),
        ]);
    }

    private function find(int $id): RapportJournalier
    {
        return RapportJournalier::query()->ofBoutique($this->current->require())->findOrFail($id);
    }
}
