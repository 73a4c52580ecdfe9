<?php

namespace App\Services\Sales;

use App\Models\DetailVente;
use App\Models\PaiementCredit;
use App\Models\Vente;
use App\Services\Catalogue\ProductImageStore;
use Illuminate\Database\Eloquent\Builder;

/** A sale (or proforma) as the journal, the document lists and the sale dossier read it. */
class SaleRecord
{
    public const RELATIONS = ['detailVentes.produit.categorie', 'client', 'user'];

    public function __construct(private ProductImageStore $images)
    {
    }

    /** Sales of a query, newest first, loaded with what the records show. */
    public function list(Builder $query): array
    {
        return $query->with(self::RELATIONS)->orderByDesc('date_vente')->orderByDesc('id')->get()
            ->map(fn (Vente $vente) => $this->of($vente))->all();
    }

    public function of(Vente $vente): array
    {
        $vente->loadMissing(self::RELATIONS);

        return [
            'id' => $vente->id,
            'date_vente' => $vente->date_vente?->toIso8601String(),
            'created_at' => $vente->created_at?->toIso8601String(),
            'client_nom' => $vente->client_nom,
            'client' => [
                'nom' => $vente->client?->nom ?? $vente->client_nom,
                'telephone' => $vente->client?->telephone ?? $vente->client_numero,
                'adresse' => $vente->client?->adresse ?? $vente->adresse,
            ],
            'user' => $vente->user ? ['name' => $vente->user->name] : null,
            'montant_total' => $vente->montant_total,
            'remise' => $vente->remise,
            'surplus' => $vente->surplus,
            'montant_avance' => $vente->montant_avance,
            'montant_restant' => $vente->montant_restant,
            'montant_recu' => $vente->montant_recu,
            'monnaie_rendue' => $vente->monnaie_rendue,
            'type_paiement' => $vente->type_paiement,
            'moyen_paiement' => $vente->moyen_paiement,
            'statut' => $vente->statut,
            'is_proforma' => $vente->is_proforma,
            'detail_ventes' => $vente->detailVentes->map(fn (DetailVente $ligne) => $this->line($ligne))->values()->all(),
        ];
    }

    /** The dossier: the record, the selling boutique and the repayments. */
    public function dossier(Vente $vente): array
    {
        $boutique = $vente->boutique;
        $paiements = PaiementCredit::query()->where('vente_id', $vente->id)->with('user:id,name')
            ->orderBy('date_paiement')->orderBy('id')->get();

        return $this->of($vente) + [
            'boutique' => [
                'nom' => $boutique->nom,
                'description' => $boutique->description_facture,
                'adresse' => $boutique->adresse,
                'telephone' => $boutique->telephone,
                'email' => $boutique->email,
                'nif' => $boutique->nif,
                'rccm' => $boutique->rccm,
            ],
            'paiements_credit' => $paiements->map(fn (PaiementCredit $p) => [
                'id' => $p->id,
                'montant' => $p->montant,
                'date_paiement' => $p->date_paiement?->toDateString(),
                'mode_paiement' => $p->mode_paiement,
                'notes' => $p->notes,
                'user' => $p->user ? ['name' => $p->user->name] : null,
            ])->all(),
        ];
    }

    private function line(DetailVente $ligne): array
    {
        $produit = $ligne->produit;

        return [
            'id' => $ligne->id,
            'produit_id' => $ligne->produit_id,
            'produit' => $produit ? [
                'id' => $produit->id,
                'nom' => $produit->nom,
                'reference' => $produit->reference,
                'image' => $this->images->url($produit->image),
                'categorie' => $produit->categorie ? ['nom' => $produit->categorie->nom] : null,
            ] : null,
            'quantite' => $ligne->quantite,
            'prix_unitaire' => $ligne->prix_unitaire,
            'prix_base' => $ligne->prix_base,
            'remise' => $ligne->remise,
            'surplus' => $ligne->surplus,
            'surplus_unitaire' => $ligne->surplus_unitaire,
            'montant' => $ligne->montant,
            'montant_total' => $ligne->montant_total,
            'montant_paye' => $ligne->montant_paye,
        ];
    }
}
