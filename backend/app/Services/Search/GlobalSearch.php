<?php

namespace App\Services\Search;

use App\Models\Boutique;
use App\Models\Client;
use App\Models\Facture;
use App\Models\Produit;
use App\Models\Vente;
use App\Services\Catalogue\ProduitCatalogue;
use App\Services\Stock\BranchAvailability;
use App\Support\Like;
use App\Support\Price;
use Illuminate\Database\Eloquent\Builder;

/**
 * One search over a boutique's products (with stock), customers (with debt)
 * and invoices. A leading sign narrows it: # products, @ customers, ! or $ invoices.
 */
class GlobalSearch
{
    public const KINDS = ['produits', 'clients', 'factures'];

    private const SIGNS = ['#' => 'produits', '@' => 'clients', '!' => 'factures', '$' => 'factures'];

    public function __construct(private ProduitCatalogue $catalogue, private BranchAvailability $branches)
    {
    }

    public function search(Boutique $boutique, string $query, ?string $type): array
    {
        $query = trim($query);
        $term = $query;
        $mode = 'all';
        if ($term !== '' && isset(self::SIGNS[$term[0]])) {
            $mode = self::SIGNS[$term[0]];
            $term = ltrim(substr($term, 1));
        }
        if (in_array($type, self::KINDS, true)) {
            $mode = $type;
        }

        $limit = max(1, (int) config('korvel.search_limit', 10));
        $pattern = '%'.Like::escape($term).'%';
        $wanted = fn (string $kind) => $mode === 'all' || $mode === $kind;

        $produits = $wanted('produits') ? $this->produits($boutique, $term, $pattern, $limit) : [];
        $clients = $wanted('clients') ? $this->clients($boutique, $term, $pattern, $limit) : [];
        $factures = $wanted('factures') ? $this->factures($boutique, $term, $pattern, $limit) : [];

        return [
            'mode' => $mode,
            'query' => $query,
            'produits' => $produits,
            'clients' => $clients,
            'factures' => $factures,
            'total_count' => count($produits) + count($clients) + count($factures),
        ];
    }

    private function produits(Boutique $boutique, string $term, string $pattern, int $limit): array
    {
        $found = $this->catalogue->query($boutique)
            ->when($term !== '', fn (Builder $q) => $q->where(function (Builder $q) use ($pattern) {
                $this->like($q, 'nom', $pattern);
                $this->like($q, 'reference', $pattern);
                $this->like($q, 'code_barre', $pattern);
                $q->orWhereHas('categorie', fn (Builder $c) => $this->like($c, 'nom', $pattern, 'where'));
            }))
            ->orderBy('nom')->limit($limit)->get();

        $elsewhere = $this->branches->forProducts($boutique, $found);
        $low = (float) config('korvel.low_stock_threshold', 5);

        return $found->map(function (Produit $p) use ($elsewhere, $low) {
            $stock = $p->stocks->first();
            $quantite = (float) ($stock?->quantite ?? 0);
            $filiales = array_values(array_filter($elsewhere[$p->id], fn (array $f) => $f['en_stock']));

            return [
                'id' => $p->id,
                'nom' => $p->nom,
                'reference' => $p->reference,
                'categorie_nom' => $p->categorie?->nom,
                'prix_detail' => Price::firstPositive($p->prix_detail, $stock?->prix_vente, $p->prix_vente) ?? 0.0,
                'stock_status' => $quantite <= 0 ? 'rupture' : ($quantite <= $low ? 'faible' : 'disponible'),
                'stock_restant' => $quantite,
                'filiales_disponibles' => $filiales,
                'total_stock_filiales' => array_sum(array_column($filiales, 'quantite')),
            ];
        })->all();
    }

    private function clients(Boutique $boutique, string $term, string $pattern, int $limit): array
    {
        $outstanding = fn ($q) => $q->outstanding();

        return Client::query()->ofBoutique($boutique)
            ->withCount(['ventes as count_credits' => $outstanding])
            ->withSum(['ventes as total_dette' => $outstanding], 'montant_restant')
            ->when($term !== '', fn (Builder $q) => $q->where(function (Builder $q) use ($pattern) {
                foreach (['nom', 'telephone', 'email', 'adresse'] as $column) {
                    $this->like($q, $column, $pattern);
                }
            }))
            // A customer without an unpaid sale has no sum (null): last on every engine.
            ->orderByRaw('total_dette DESC NULLS LAST')->orderBy('nom')->limit($limit)->get()
            ->map(fn (Client $c) => [
                'id' => $c->id,
                'nom' => $c->nom,
                'telephone' => $c->telephone,
                'adresse' => $c->adresse,
                'has_credit' => (float) $c->total_dette > 0,
                'total_dette' => (float) $c->total_dette,
                'count_credits' => (int) $c->count_credits,
            ])->all();
    }

    /** Invoices are identified by their sale id, as the invoice screen expects. */
    private function factures(Boutique $boutique, string $term, string $pattern, int $limit): array
    {
        return Facture::query()->ofBoutique($boutique)
            ->with('vente')
            ->whereHas('vente', fn (Builder $v) => $v->effective())
            ->when($term !== '', fn (Builder $q) => $q->where(function (Builder $q) use ($term, $pattern) {
                $this->like($q, 'numero', $pattern);
                $q->orWhereHas('vente', fn (Builder $v) => $this->like($v, 'client_nom', $pattern, 'where'));
                if (ctype_digit($term)) {
                    $q->orWhere('vente_id', (int) $term);
                }
            }))
            ->orderByDesc('date_facture')->orderByDesc('id')->limit($limit)->get()
            ->map(fn (Facture $f) => [
                'id' => $f->vente_id,
                'facture_id' => $f->id,
                'numero' => $f->numero,
                'client_nom' => $f->vente->client_nom,
                'date' => $f->date_facture->toIso8601String(),
                'montant_total' => (float) $f->vente->montant_total,
                'statut' => $f->vente->montant_restant > 0 ? 'credit' : 'paye',
                'montant_restant' => (float) $f->vente->montant_restant,
            ])->all();
    }

    /** Case-insensitive contains; the pattern is already escaped (Like::escape). */
    private function like(Builder $query, string $column, string $pattern, string $boolean = 'orWhere'): void
    {
        $query->{$boolean.'Raw'}(Like::condition($query->getModel()->qualifyColumn($column)), [$pattern]);
    }
}
