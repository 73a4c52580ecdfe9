<?php

namespace App\Services\Customers;

use App\Models\Boutique;
use App\Models\Client;
use App\Models\Vente;
use Illuminate\Support\Facades\DB;

/** The 360° sheet of a customer: his figures, sales, credit repayments, debt ageing and reminder. */
class CustomerSheet
{
    public function __construct(private CustomerFigures $figures, private DebtReminder $reminder)
    {
    }

    public function of(Client $client, Boutique $boutique): array
    {
        $figures = $this->figures->of($boutique, $client->id)[$client->id] ?? null;
        $record = $this->figures->present($client, $figures);
        $ventes = Vente::query()->ofBoutique($boutique)->where('client_id', $client->id)->where('is_proforma', false)
            ->orderByDesc('date_vente')->orderByDesc('id')
            ->get(['id', 'date_vente', 'date_echeance', 'type_paiement', 'montant_total', 'montant_restant', 'statut']);
        $unpaid = $ventes->filter(fn (Vente $v) => $v->montant_restant > 0 && $v->statut !== Vente::STATUT_ANNULEE)->sortBy('date_vente');
        $message = $record['total_dette'] > 0 ? $this->reminder->message($client, $boutique, $record['total_dette'], $unpaid) : null;

        return [
            'client' => $record,
            'ventes' => $ventes->map(fn (Vente $v) => [
                'id' => $v->id,
                'date_vente' => $v->date_vente?->toIso8601String(),
                'date_echeance' => CreditTerm::dueDate($v->date_vente, $v->date_echeance)->toDateString(),
                'type_paiement' => $v->type_paiement,
                'montant_total' => $v->montant_total,
                'montant_restant' => $v->montant_restant,
                'statut' => $v->statut,
            ])->values(),
            'paiements' => $this->repayments($client, $boutique),
            'aging' => $record['aging'],
            'whatsapp_message' => $message,
            'whatsapp_link' => $message === null ? null : $this->reminder->link($client->telephone, $boutique, $message),
        ];
    }

    private function repayments(Client $client, Boutique $boutique): array
    {
        return DB::table('paiements_credit AS p')
            ->join('ventes AS v', 'v.id', '=', 'p.vente_id')
            ->leftJoin('users AS u', 'u.id', '=', 'p.user_id')
            ->where('p.boutique_id', $boutique->id)->where('v.client_id', $client->id)
            ->orderByDesc('p.date_paiement')->orderByDesc('p.id')
            ->get(['p.id', 'p.vente_id', 'p.date_paiement', 'p.montant', 'p.mode_paiement', 'p.notes', 'u.name AS user_name'])
            ->map(fn ($p) => [
                'id' => $p->id,
                'vente_id' => $p->vente_id,
                'date_paiement' => $p->date_paiement,
                'montant' => (float) $p->montant,
                'mode_paiement' => $p->mode_paiement,
                'notes' => $p->notes,
                'user' => $p->user_name === null ? null : ['name' => $p->user_name],
            ])->all();
    }
}
