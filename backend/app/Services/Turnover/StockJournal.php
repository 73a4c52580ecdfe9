<?php

namespace App\Services\Turnover;

use App\Models\Boutique;
use App\Models\DetailVente;
use App\Models\MouvementStock;
use App\Models\PaiementCredit;
use App\Models\Stock;
use Illuminate\Support\Collection;

/**
 * The stock-movement journal: a sale's (or a return's) movements grouped into
 * one row with its lines, every other movement alone ("ajout" in, "retrait"
 * out), and the credit repayments cashed; with the period's totals.
 * Sales and returns are valued at the sale's prices, other movements at cost.
 */
class StockJournal
{
    private const GROUPED = ['vente', 'retour', 'annulation'];

    public function of(Boutique $boutique, ?string $debut, ?string $fin): array
    {
        $inRange = fn ($q, string $column) => $q
            ->when($debut, fn ($w) => $w->where($column, '>=', $debut))
            ->when($fin, fn ($w) => $w->where($column, '<', date('Y-m-d', strtotime($fin.' +1 day'))));
        $mouvements = $inRange(MouvementStock::query()->ofBoutique($boutique), 'date')
            ->with(['produit.categorie', 'user:id,name'])->orderByDesc('date')->orderByDesc('id')->get();
        $stocks = Stock::query()->ofBoutique($boutique)->whereIn('produit_id', $mouvements->pluck('produit_id')->unique())
            ->get(['produit_id', 'prix_vente', 'prix_achat'])->keyBy('produit_id');
        $lignes = DetailVente::query()->whereIn('vente_id', $mouvements->pluck('vente_id')->filter()->unique())->get()
            ->keyBy(fn ($l) => $l->vente_id.'-'.$l->produit_id);
        $paiements = $inRange(PaiementCredit::query()->ofBoutique($boutique), 'date_paiement')
            ->with(['user:id,name', 'vente:id,statut,client_id', 'vente.client:id,nom'])->orderByDesc('date_paiement')->get();

        $stats = ['totalEntrees' => 0.0, 'totalSorties' => 0.0, 'valeurAchatEntrante' => 0.0, 'valeurVenteSortante' => 0.0,
            'recettesCredit' => round((float) $paiements->sum('montant'), 2), 'beneficeTheorique' => 0.0, 'totalSurplus' => 0.0, 'totalRemise' => 0.0];
        $items = [];
        $grouped = $mouvements->filter(fn ($m) => $m->vente_id && in_array($m->type, self::GROUPED, true));
        foreach ($grouped->groupBy(fn ($m) => $m->vente_id.'|'.$m->type.'|'.$m->date) as $group) {
            $items[] = $this->group($group, $stocks, $lignes, $stats);
        }
        foreach ($mouvements->diff($grouped) as $mouvement) {
            $items[] = $this->single($mouvement, $stocks, $stats);
        }
        foreach ($paiements as $paiement) {
            $items[] = ['type' => 'paiement', 'id' => $paiement->id, 'date_paiement' => $paiement->date_paiement->toDateString(),
                'vente_id' => $paiement->vente_id, 'vente' => ['statut' => $paiement->vente?->statut === 'credit' ? 'en_attente' : $paiement->vente?->statut,
                    'client' => $paiement->vente?->client ? ['nom' => $paiement->vente->client->nom] : null],
                'mode_paiement' => $paiement->mode_paiement, 'user' => ['name' => $paiement->user?->name], 'montant' => (float) $paiement->montant];
        }
        $stats['netMouvement'] = round($stats['totalEntrees'] - $stats['totalSorties'], 3);
        $stats = array_map(fn ($v) => round($v, 2), $stats);

        return ['items' => $items, 'stats' => $stats, 'boutique' => ['id' => $boutique->id, 'nom' => $boutique->nom ?: 'Ma Boutique',
            'adresse' => $boutique->adresse ?: '-----', 'telephone' => $boutique->telephone ?: '-----']];
    }

    private function group(Collection $group, Collection $stocks, Collection $lignes, array &$stats): array
    {
        $first = $group->first();
        $isReturn = $first->type !== 'vente';
        $lines = [];
        foreach ($group as $mouvement) {
            $ligne = $lignes[$mouvement->vente_id.'-'.$mouvement->produit_id] ?? null;
            $quantite = abs($mouvement->quantite);
            $prixVente = (float) ($ligne->prix_unitaire ?? $stocks[$mouvement->produit_id]->prix_vente ?? 0);
            $prixAchat = (float) $mouvement->prix_achat;
            $remise = $isReturn || !$ligne ? 0.0 : (float) $ligne->remise;
            $surplus = $isReturn || !$ligne ? 0.0 : (float) $ligne->surplus;
            $lines[] = ['produit' => $this->product($mouvement, $stocks), 'description' => $mouvement->description, 'quantite' => $quantite,
                'prix_vente' => $prixVente, 'prix_achat' => $prixAchat, 'remise' => $remise, 'surplus' => $surplus,
                'total' => round($quantite * $prixVente - $remise, 2)];
            $marge = $quantite * ($prixVente - $prixAchat) - $remise;
            if ($isReturn) {
                $stats['totalEntrees'] += $quantite;
                $stats['beneficeTheorique'] -= $marge;
            } else {
                $stats['totalSorties'] += $quantite;
                $stats['valeurVenteSortante'] += $quantite * $prixVente - $remise;
                $stats['beneficeTheorique'] += $marge;
                $stats['totalRemise'] += $remise;
                $stats['totalSurplus'] += $surplus;
            }
        }
        $impact = array_sum(array_map(fn ($l) => $l['quantite'] * ($l['prix_vente'] - $l['prix_achat']) - $l['remise'], $lines));

        return ['isGroup' => true, 'vente_id' => $first->vente_id, 'date' => $first->date->toDateTimeString(), 'isReturn' => $isReturn,
            'description' => $first->description, 'user' => ['name' => $first->user?->name],
            'totalQuantite' => round(array_sum(array_column($lines, 'quantite')), 3), 'totalRemise' => round(array_sum(array_column($lines, 'remise')), 2),
            'totalSurplus' => round(array_sum(array_column($lines, 'surplus')), 2), 'impactNet' => round($impact, 2), 'items' => $lines];
    }

    private function single(MouvementStock $mouvement, Collection $stocks, array &$stats): array
    {
        $in = $mouvement->quantite > 0;
        $quantite = abs($mouvement->quantite);
        $valeur = $quantite * (float) $mouvement->prix_achat;
        if ($in) {
            $stats['totalEntrees'] += $quantite;
            $stats['valeurAchatEntrante'] += $valeur;
        } else {
            $stats['totalSorties'] += $quantite;
        }

        return ['type' => $in ? 'ajout' : 'retrait', 'id' => $mouvement->id, 'created_at' => $mouvement->date->toDateTimeString(),
            'produit' => $this->product($mouvement, $stocks), 'description' => $mouvement->description, 'user' => ['name' => $mouvement->user?->name],
            'quantite' => $quantite, 'prix_vente' => null, 'prix_achat' => (float) $mouvement->prix_achat, 'remise' => 0, 'surplus' => 0,
            'impactNet' => round($in ? $valeur : -$valeur, 2), 'vente_id' => $mouvement->vente_id];
    }

    private function product(MouvementStock $mouvement, Collection $stocks): array
    {
        $produit = $mouvement->produit;
        $stock = $stocks[$mouvement->produit_id] ?? null;

        return ['nom' => $produit?->nom, 'reference' => $produit?->reference, 'image' => $produit?->image,
            'categorie' => ['nom' => $produit?->categorie?->nom],
            'stock' => ['prix_vente' => (float) ($stock->prix_vente ?? 0), 'prix_achat' => (float) ($stock->prix_achat ?? 0)]];
    }
}
