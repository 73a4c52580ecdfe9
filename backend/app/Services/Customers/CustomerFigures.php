<?php

namespace App\Services\Customers;

use App\Models\Boutique;
use App\Models\Client;
use App\Models\Vente;
use Illuminate\Support\Facades\DB;

/**
 * The computed fields of the boutique's customers: purchases, debt, overdue
 * flag and days, tier, points and debt ageing, from the boutique's sales in
 * two queries whatever the number of customers.
 */
class CustomerFigures
{
    /** @return array<int, array> figures by customer id (customers without sales are absent) */
    public function of(Boutique $boutique, ?int $clientId = null): array
    {
        $sales = fn () => Vente::query()->ofBoutique($boutique)->whereNotNull('client_id')
            ->when($clientId !== null, fn ($q) => $q->where('client_id', $clientId));
        $totals = $sales()->effective()->groupBy('client_id')
            ->select('client_id', DB::raw('COUNT(*) AS nb'), DB::raw('SUM(montant_total) AS total'), DB::raw('SUM(montant_restant) AS dette'))
            ->get();
        $unpaid = $sales()->outstanding()->get(['client_id', 'date_vente', 'date_echeance', 'montant_restant'])->groupBy('client_id');

        $figures = [];
        foreach ($totals as $row) {
            $figures[(int) $row->client_id] = $this->figuresOf((float) $row->total, (int) $row->nb, (float) $row->dette, $unpaid[$row->client_id] ?? collect());
        }

        return $figures;
    }

    /** A customer's record with his figures, as the directory lists it. */
    public function present(Client $client, ?array $figures): array
    {
        return $client->only(['id', 'nom', 'telephone', 'email', 'adresse', 'plafond_credit', 'nif', 'rccm', 'notes']) + ($figures ?? $this->figuresOf(0, 0, 0, collect())) + [
            'created_at' => $client->created_at?->format('d/m/Y'),
        ];
    }

    private function figuresOf(float $total, int $count, float $debt, $unpaid): array
    {
        $ageing = ['current' => 0.0, 'days30_60' => 0.0, 'over60' => 0.0];
        $maxOverdue = 0;
        foreach ($unpaid as $vente) {
            $ageing[CreditTerm::bucket($vente->date_vente)] += $vente->montant_restant;
            $maxOverdue = max($maxOverdue, CreditTerm::daysOverdue($vente->date_vente, $vente->date_echeance));
        }
        $debt = round(max(0, $debt), 2);
        $tier = Loyalty::tier($total);

        return [
            'total_achats' => round($total, 2),
            'nb_achats' => $count,
            'total_dette' => $debt,
            'has_overdue' => $maxOverdue > 0,
            'max_days_overdue' => $maxOverdue,
            'tier' => $tier,
            'tier_color' => Loyalty::colour($tier),
            'points_fidelite' => Loyalty::points($total - $debt),
            'panier_moyen' => $count > 0 ? round($total / $count, 2) : 0,
            'aging' => array_map(fn ($v) => round($v, 2), $ageing),
        ];
    }
}
