<?php

namespace App\Services\Credit;

use App\Models\Boutique;
use App\Models\Vente;
use App\Services\Customers\CreditTerm;
use App\Services\Pdf\FrenchFormat;
use Illuminate\Support\Carbon;

/**
 * The boutique's receivables by customer and by age (under 30 days, 30 to 60,
 * over 60, counted from the sale's date). Every figure sums the remaining
 * balances of the same outstanding credit sales, so the total, the buckets and
 * the customers always agree.
 */
class AgedBalance
{
    public function __construct(private PhoneNumber $phones)
    {
    }

    public function of(Boutique $boutique, ?Carbon $now = null): array
    {
        $now ??= Carbon::now();
        $ventes = Vente::query()->ofBoutique($boutique)->outstanding()->where('type_paiement', 'credit')
            ->with('client')->orderBy('date_vente')->get();

        $countryCode = preg_replace('/\D+/', '', (string) $boutique->indicatif_pays) ?: Boutique::DEFAULTS['indicatif_pays'];
        $debtors = [];
        foreach ($ventes as $vente) {
            $nom = $vente->client?->nom ?? ($vente->client_nom ?: 'Client Anonyme');
            $telephone = $vente->client?->telephone ?? $vente->client_numero;
            $key = $vente->client_id ? 'c'.$vente->client_id : 'n'.mb_strtolower($nom).'|'.$telephone;
            $days = CreditTerm::ageInDays($vente->date_vente, $now);
            $bucket = CreditTerm::bucket($vente->date_vente, $now);
            $debtors[$key] ??= ['nom' => $nom, 'telephone' => $telephone, 'clean_tel' => $this->phones->international($telephone, $countryCode),
                'total_dette' => 0.0, 'current' => 0.0, 'days30_60' => 0.0, 'over60' => 0.0, 'max_days' => 0,
                'ventes_count' => 0, 'factures' => []];
            $d = &$debtors[$key];
            $d['total_dette'] += $vente->montant_restant;
            $d[$bucket] += $vente->montant_restant;
            $d['max_days'] = max($d['max_days'], $days);
            $d['ventes_count']++;
            $d['factures'][] = [
                'id' => $vente->id,
                'date_vente' => $vente->date_vente->format('d/m/Y'),
                'date_echeance' => CreditTerm::dueDate($vente->date_vente, $vente->date_echeance)->format('d/m/Y'),
                'days' => $days,
                'montant_formate' => FrenchFormat::fcfa($vente->montant_restant),
            ];
            unset($d);
        }
        $debtors = array_values($debtors);
        usort($debtors, fn ($a, $b) => $b['total_dette'] <=> $a['total_dette']);
        $sum = fn (string $field) => round(array_sum(array_column($debtors, $field)), 2);

        return [
            'total_receivables' => $sum('total_dette'),
            'total_current' => $sum('current'),
            'total_30_60' => $sum('days30_60'),
            'total_over_60' => $sum('over60'),
            'debtors_count' => count($debtors),
            'debtors' => $debtors,
        ];
    }
}
