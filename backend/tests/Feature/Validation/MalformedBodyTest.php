<?php

namespace Tests\Feature\Validation;

use App\Models\Boutique;
use App\Models\Categorie;
use App\Models\Produit;
use App\Models\User;
use Illuminate\Http\UploadedFile;
use Illuminate\Support\Arr;
use App\Services\Backup\SchemaReader;
use Illuminate\Support\Facades\DB;
use Illuminate\Support\Facades\Route;
use Illuminate\Testing\TestResponse;
use Tests\TestCase;

/**
 * Every write endpoint (read from the route table, so that a new one without
 * a case fails here) receives malformed bodies: wrong types, missing fields,
 * huge, infinite and negative numbers, very long strings, lists where a value
 * goes. Each gets a 4xx with a French message, and no row of any table changes.
 *
 * A case is the body the endpoint takes and, per field (dot path), the
 * values it must refuse, each sent alone in that body. MISSING removes the field.
 */
class MalformedBodyTest extends TestCase
{
    private const MISSING = "\0missing";

    /** Endpoints that read no body: their only input, the address id, is covered by AddressIdTest. */
    private const WITHOUT_BODY = [
        'POST api/logout',
        'DELETE api/anneeVente/{id}', 'PATCH api/anneeVente/{id}/toggle-status',
        'DELETE api/boutiques/{id}', 'DELETE api/categories/{id}', 'DELETE api/clients/{id}', 'DELETE api/expenses/{id}',
        'DELETE api/natures/{id}', 'DELETE api/produits/{id}', 'DELETE api/user/{id}', 'POST api/user/{id}/toggle-status',
        'POST api/rapports/{id}/whatsapp',
    ];

    private Boutique $boutique;
    private User $admin;
    private array $headers;
    private int $produitId;
    private int $categorieId;
    private int $staffId;
    private int $trashedId;
    private int $creditSaleId;
    private int $proformaId;
    private int $saleId;
    private int $otherBoutiqueId;
    private int $natureId;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->admin = $this->owner();
        $this->headers = $this->headersFor($this->admin, $this->boutique);
        $this->produitId = $this->product($this->boutique, ['nom' => 'Marteau'], 10)->id;
        $this->categorieId = Categorie::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Outillage'])->id;
        $this->staffId = $this->staff('vendeur', $this->boutique)->id;
        $trashed = $this->product($this->boutique, ['nom' => 'Pince'], 2);
        $trashed->delete();
        $this->trashedId = $trashed->id;
        $this->creditSaleId = $this->invoicedSale($this->boutique, null, 5000, 5000)->id;
        $line = ['produits' => [['produits' => ['id' => $this->produitId], 'quantite' => 1]]];
        $this->saleId = $this->api('POST', 'ventes', $this->admin, $this->boutique, $line)->assertCreated()->json('venteID');
        $this->proformaId = $this->api('POST', 'ventes', $this->admin, $this->boutique, $line + ['is_proforma' => true])->assertCreated()->json('venteID');
        $this->otherBoutiqueId = $this->boutique()->id;
        // Built-in natures are read-only: the owner edits one of his own.
        $this->natureId = $this->api('POST', 'natures', $this->admin, $this->boutique, ['name' => 'Herboristerie', 'config' => ['units' => ['sachet']]])->json('nature.id');
    }

    public function test_every_write_endpoint_has_a_case(): void
    {
        $cases = $this->cases();
        $missing = array_values(array_filter($this->writeRoutes(),
            fn ($route) => !array_key_exists($route, $cases) && !in_array($route, self::WITHOUT_BODY, true)));

        $this->assertSame([], $missing, 'write endpoints without a malformed-body case');
    }

    public function test_malformed_bodies_are_refused_in_french_and_change_nothing(): void
    {
        $routes = $this->writeRoutes();
        $faults = [];
        foreach ($this->cases() as $route => [$body, $badValues]) {
            $this->assertContains($route, $routes, "case for an endpoint that no longer exists: $route");
            foreach ($badValues as $field => $values) {
                foreach ($values as $value) {
                    $sent = $body;
                    $value === self::MISSING ? Arr::forget($sent, $field) : data_set($sent, $field, $value);
                    $label = "$route, $field = ".substr(json_encode($value), 0, 40);
                    $before = $this->rowCounts();

                    $reply = $this->send($route, $sent);

                    $message = (string) ($reply->json('error') ?? $reply->json('message'));
                    if ($reply->status() < 400 || $reply->status() >= 500) {
                        $faults[] = "$label: {$reply->status()} ".substr($reply->getContent(), 0, 200);
                    } elseif (!$this->isFrench($message)) {
                        $faults[] = "$label: not French: $message";
                    } elseif ($before !== $this->rowCounts()) {
                        $faults[] = "$label: rows changed";
                    }
                }
            }
        }
        $this->assertSame([], $faults);
    }

    /** Without this, a refusal could come from the body around the bad value rather than from the value. */
    public function test_the_bodies_around_the_bad_values_are_accepted(): void
    {
        $refused = [];
        foreach ($this->cases() as $route => [$body]) {
            $reply = $this->send($route, $body);
            if ($reply->status() >= 400) {
                $refused[] = "$route: {$reply->status()} ".substr($reply->getContent(), 0, 200);
            }
        }
        $this->assertSame([], $refused);
    }

    /** @return array<string, array{array, array<string, list<mixed>>}> */
    private function cases(): array
    {
        $amount = ['1e400', 1e308, 1e20, '1e20', -1, [1], ['montant' => 1], 'beaucoup'];
        $sold = ['1e400', 1e308, 1e20, -1, 0, 0.0004, 1.0004, [1], 'un', self::MISSING];
        $counted = ['1e400', 1e308, 1e20, -1, 1.0004, [1], 'un'];
        $id = [28.5, '28.5', [1], ['id' => 1], '99999999999999999999', -1, 0, 'abc'];
        $text = [str_repeat('x', 100000), [1], ['texte' => 'x']];
        $date = ['2026-13-45', [1], str_repeat('9', 500)];
        $line = ['produits' => ['id' => $this->produitId], 'prix' => 1000, 'quantite' => 1];
        $sale = ['produits' => [$line], 'type_paiement' => 'contant', 'moyen_paiement' => 'especes', 'montant_recu' => 1000];
        $product = ['nom' => 'Scie', 'categorie_id' => $this->categorieId, 'quantite' => 3, 'prix_vente' => 8000, 'prix_achat' => 6000];
        $boutique = ['nom' => 'Annexe', 'nature_id' => 1];
        $staff = ['name' => 'Awa', 'email' => 'awa@test.local', 'password' => 'secret-123', 'role' => 'vendeur', 'boutique_id' => $this->boutique->id];

        return [
            'POST api/login' => [['email' => 'owner@test.local', 'password' => self::PASSWORD], ['email' => [self::MISSING, [1], str_repeat('x', 300)], 'password' => [self::MISSING, [1]]]],
            'POST api/ventes' => [$sale, [
                'produits' => [self::MISSING, 'tout', [], [1]],
                'produits.0' => ['Marteau'],
                'produits.0.produits' => ['Marteau'],
                'produits.0.produits.id' => array_merge($id, [999999]),
                'produits.0.quantite' => $sold,
                'produits.0.prix' => $amount,
                'produits.0.prix_vendu' => $amount,
                'produits.0.remise_unitaire' => $amount,
                'produits.0.surplus_unitaire' => $amount,
                'montant_total' => $amount, 'remise' => $amount, 'surplus' => $amount,
                'montant_recu' => $amount, 'monnaie_rendue' => $amount, 'montant_avance' => $amount,
                'client_nom' => $text, 'client_numero' => $text, 'adresse' => $text, 'offline_id' => $text,
                'date' => $date, 'type_paiement' => ['gratuit', [1]], 'moyen_paiement' => $text, 'is_proforma' => ['peut-être', [1]],
            ]],
            'POST api/ventes/sync-offline' => [['ventes' => []], ['ventes' => [self::MISSING, 'toutes', 12]]],
            'POST api/produits' => [$product, [
                'nom' => [self::MISSING, ...$text], 'categorie_id' => $id, 'quantite' => $counted,
                'prix_vente' => $amount, 'prix_achat' => $amount, 'prix_detail' => $amount, 'prix_master' => $amount,
                'reference' => $text, 'code_barre' => $text, 'description' => $text, 'offline_id' => $text,
                'config' => ['pas du JSON', 12], 'date_achat' => $date,
            ]],
            'POST api/produits/{id}' => [$product, ['nom' => [self::MISSING, ...$text], 'categorie_id' => $id, 'prix_vente' => $amount, 'quantite' => $counted]],
            'PUT api/produits/{id}' => [$product, ['nom' => [self::MISSING, ...$text], 'categorie_id' => $id, 'prix_achat' => $amount, 'quantite' => $counted]],
            'POST api/produits/{id}/restore' => [[], ['quantite' => $counted]],
            'POST api/produits/import-csv' => [['categorie_id' => $this->categorieId, 'file' => UploadedFile::fake()->createWithContent('articles.csv',
                "nom;reference;prix_achat;prix_vente;prix_master;quantite;description\nClou;C-1;10;50;40;100;")], ['file' => [self::MISSING, 'nom;reference', [1]], 'categorie_id' => $id]],
            'POST api/categories' => [['nom' => 'Quincaillerie'], ['nom' => [self::MISSING, ...$text], 'description' => $text, 'offline_id' => $text]],
            'PUT api/categories/{id}' => [['nom' => 'Quincaillerie'], ['nom' => [self::MISSING, ...$text], 'description' => $text]],
            'POST api/stocks/adjustment' => [['produit_id' => $this->produitId, 'quantite_physique' => 4, 'motif' => 'Casse / Avarie'], [
                'produit_id' => [self::MISSING, ...$id], 'quantite_physique' => [self::MISSING, ...$counted], 'motif' => [self::MISSING, 'Cadeau', [1]], 'note' => $text,
            ]],
            'POST api/pdf/generate' => [['type' => 'facture', 'id' => 1], ['type' => [self::MISSING, ...$text], 'id' => $id]],
            'POST api/boutiques' => [$boutique, ['nom' => [self::MISSING, ...$text], 'nature_id' => [self::MISSING, ...$id], 'telephone' => $text, 'logo' => $text]],
            'PUT api/boutiques/{id}' => [$boutique, ['nom' => [self::MISSING, ...$text], 'nature_id' => $id, 'adresse' => $text]],
            'POST api/boutiques/store-with-manager' => [['boutique' => $boutique, 'manager' => ['name' => 'Moussa', 'email' => 'moussa@test.local', 'password' => 'secret-123']], [
                'boutique' => [self::MISSING, 'Annexe'], 'boutique.nature_id' => $id, 'manager' => [self::MISSING, 'Moussa'], 'manager.email' => $text,
            ]],
            'POST api/natures' => [['name' => 'Pharmacie', 'config' => ['units' => ['boîte']]], ['name' => [self::MISSING, ...$text], 'config' => [self::MISSING, 'unités'], 'config.units' => [[], 'boîte']]],
            'PUT api/natures/{id}' => [['name' => 'Pharmacie', 'config' => ['units' => ['boîte']]], ['name' => [self::MISSING, ...$text], 'config.units' => [[], 'boîte']]],
            'POST api/register' => [$staff, ['name' => [self::MISSING, ...$text], 'email' => [self::MISSING, ...$text], 'role' => ['patron', [1]], 'boutique_id' => $id, 'permissions' => ['toutes']]],
            'PUT api/user/{id}' => [['email' => 'awa.traore@test.local'] + $staff, ['name' => [self::MISSING, ...$text], 'email' => $text, 'role' => ['patron'], 'boutique_id' => $id]],
            'PUT api/profil/{id}' => [['email' => 'owner@test.local'], ['email' => [self::MISSING, ...$text], 'nom' => $text, 'password' => ['court', [1]]]],
            'POST api/clients' => [['nom' => 'Awa Traoré'], ['nom' => [self::MISSING, ...$text], 'telephone' => $text, 'plafond_credit' => $amount]],
            'PUT api/clients/{id}' => [['nom' => 'Awa Traoré'], ['nom' => [self::MISSING, ...$text], 'plafond_credit' => $amount]],
            'POST api/credits/payments' => [['vente_id' => $this->creditSaleId, 'montant' => 1000], ['vente_id' => [self::MISSING, ...$id], 'montant' => [self::MISSING, 0, ...$amount], 'notes' => $text]],
            'POST api/expenses' => [['type' => 'loyer', 'montant' => 1000, 'mode_paiement' => 'especes', 'date' => '2026-03-05'], [
                'montant' => [self::MISSING, ...$amount], 'type' => [self::MISSING, [1]], 'date' => [self::MISSING, ...$date], 'description' => $text,
            ]],
            'PUT api/expenses/{id}' => [['type' => 'loyer', 'montant' => 1000, 'mode_paiement' => 'especes', 'date' => '2026-03-05'], ['montant' => $amount, 'date' => $date]],
            'POST api/caisse/cloturer' => [['date' => '2026-03-05', 'billetage' => []], [
                'date' => [self::MISSING, ...$date], 'fond_de_caisse' => $amount, 'billetage' => [self::MISSING, 'beaucoup'], 'billetage.5000' => [1.5, ...$counted], 'notes_cloture' => $text,
            ]],
            'POST api/comptabilite/comptes' => [['numero' => '571101', 'libelle' => 'Caisse 2', 'classe' => 5, 'type' => 'actif', 'sens_normal' => 'debit'], [
                'numero' => [self::MISSING, '57a', '5', '0571', ...$text], 'libelle' => [self::MISSING, ...$text], 'classe' => [self::MISSING, 0, 9, '5.5', [5]], 'type' => ['dette', [1]],
            ]],
            'POST api/comptabilite/ecritures' => [['journal_code' => 'OD', 'date_ecriture' => '2026-03-05', 'libelle' => 'Apport', 'lignes' => [
                ['compte_id' => 1, 'debit' => 1000, 'credit' => 0], ['compte_id' => 2, 'debit' => 0, 'credit' => 1000],
            ]], [
                'journal_code' => [self::MISSING, 'XX', [1]], 'date_ecriture' => [self::MISSING, ...$date], 'libelle' => [self::MISSING, ...$text],
                'lignes' => [self::MISSING, 'tout', [], [['compte_id' => 1, 'debit' => 1000]]], 'lignes.0.compte_id' => $id, 'lignes.0.debit' => $amount, 'lignes.1.credit' => $amount,
            ]],
            'POST api/anneeVente' => [['annee' => 2026], ['annee' => [self::MISSING, 1e20, '2026.5', [2026], 99999]]],
            'POST api/rapports/generer' => [['date' => '2026-03-05'], ['date' => [self::MISSING, ...$date], 'boutique_id' => $id]],
            'POST api/proformas/{id}/convert' => [[], ['montant_recu' => $amount, 'montant_avance' => $amount, 'type_paiement' => ['gratuit', [1]]]],
            'POST api/retourvente' => [['vente_id' => $this->saleId, 'produits' => [['produit_id' => $this->produitId, 'quantite' => 1]]], [
                'vente_id' => [self::MISSING, ...$id], 'produits' => [self::MISSING, 'tout', []], 'produits.0.produit_id' => $id, 'produits.0.quantite' => $counted,
            ]],
            'POST api/reappro' => [['produits' => [['produit_id' => $this->produitId, 'quantite' => 5, 'prix_achat' => 700]]], [
                'produits' => [self::MISSING, 'tout', []], 'produits.0.produit_id' => $id, 'produits.0.quantite' => $sold, 'produits.0.prix_achat' => $amount,
            ]],
            'POST api/transferts' => [['boutique_dest_id' => $this->otherBoutiqueId, 'articles' => [['produit_id' => $this->produitId, 'quantite' => 1]]], [
                'boutique_dest_id' => [self::MISSING, ...$id], 'articles' => [self::MISSING, 'tout', []], 'articles.0.produit_id' => $id, 'articles.0.quantite' => $sold, 'note' => $text,
            ]],
        ];
    }

    /** @return list<string> "METHOD uri" of every route that writes */
    private function writeRoutes(): array
    {
        $routes = [];
        foreach (Route::getRoutes()->getRoutes() as $route) {
            foreach (array_intersect($route->methods(), ['POST', 'PUT', 'PATCH', 'DELETE']) as $method) {
                $routes[] = "$method {$route->uri()}";
            }
        }

        return $routes;
    }

    /** The body as the interface sends it to that endpoint: JSON, or a form when it carries a file. */
    private function send(string $route, array $body): TestResponse
    {
        [$method, $uri] = explode(' ', $route, 2);
        $path = '/'.str_replace('{id}', (string) $this->pathId($uri), $uri);

        return $route === 'POST api/produits/import-csv'
            ? $this->post($path, $body, $this->headers)
            : $this->json($method, $path, $body, $this->headers);
    }

    private function pathId(string $uri): int
    {
        if ($uri === 'api/produits/{id}/restore') {
            return $this->trashedId;
        }

        return match (explode('/', $uri)[1]) {
            'proformas' => $this->proformaId,
            'produits' => $this->produitId,
            'categories' => $this->categorieId,
            'boutiques' => $this->boutique->id,
            'user' => $this->staffId,
            'profil' => $this->admin->id,
            'natures' => $this->natureId,
            default => 1,
        };
    }

    /** @return array<string, int> rows per table */
    private function rowCounts(): array
    {
        $counts = [];
        foreach (SchemaReader::for(DB::connection())->tables() as $table) {
            $counts[$table] = DB::table($table)->count();
        }

        return $counts;
    }

    private function isFrench(string $text): bool
    {
        return preg_match("/[éèêàçô]|\\b(le|la|les|du|des|doit|champ|invalide|introuvable|identifiant)\\b/iu", $text)
            && !preg_match('/\b(the|must|field|required|given|invalid)\b/i', $text);
    }
}
