<?php

namespace App\Http\Controllers\Cash;

use App\Http\Controllers\Controller;
use App\Http\Requests\Cash\CloturerCaisseRequest;
use App\Models\RapportJournalier;
use App\Services\Cash\CashClosing;
use App\Services\Cash\CashSession;
use App\Services\Cash\TicketZ;
use App\Services\Reports\ReportRecord;
use App\Services\Reports\WhatsAppSummary;
use App\Support\CurrentBoutique;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;

/** The day's cash session of the current boutique, its closing and its Z ticket. */
class CaisseController extends Controller
{
    public function __construct(private CurrentBoutique $current)
    {
    }

    public function status(Request $request, CashSession $session): JsonResponse
    {
        $date = $request->validate(['date' => ['nullable', 'date_format:Y-m-d']])['date'] ?? now()->toDateString();

        return response()->json($session->status($this->current->require(), $date));
    }

    public function cloturer(CloturerCaisseRequest $request, CashClosing $closing, TicketZ $ticket): JsonResponse
    {
        $cloture = $closing->close($this->current->require(), $request->user(), $request->validated());
        $report = $cloture->rapport;

        return response()->json([
            'message' => 'Clôture de caisse enregistrée.',
            'report' => ReportRecord::of($report),
            'ticket_z' => $ticket->of($report),
            'whatsapp_link' => WhatsAppSummary::link($report),
        ], 201);
    }

    public function ticketZ(int $id, TicketZ $ticket): JsonResponse
    {
        return response()->json($ticket->of(RapportJournalier::query()->ofBoutique($this->current->require())->findOrFail($id)));
    }
}
