<?php

namespace Tests\Feature\Access;

use App\Models\Compte;
use App\Models\User;
use App\Services\Backup\SchemaReader;
use Illuminate\Http\UploadedFile;
use Illuminate\Routing\Route as RouteDefinition;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\DB;
use Illuminate\Support\Facades\Route;
use Illuminate\Testing\TestResponse;
use Symfony\Component\HttpFoundation\StreamedResponse;
use Tests\Support\SellsAtTheCounter;
use Tests\TestCase;

/**
 * Two owners share the server. Owner "beta", signed in and working in his own
 * boutique, sends every route of the API (read from the router, so that a new
 * route without a row fails here) with the ids of owner "alpha": each is
 * refused and no row of any table changes; the same call with beta's own ids
 * goes through, so the refusal is the id's doing. Every list beta reads is the
 * same before and after alpha's network exists, and never names alpha.
 */
class OwnerIsolationTest extends TestCase
{
    use SellsAtTheCounter;

    /** Every text of alpha's network carries this word. */
    private const ALPHA = 'ALPHA';

    /** Routes that name no record: the header check and the list check cover them. */
    private const WITHOUT_ID = [
        'POST api/login', 'POST api/logout', 'GET api/user/check-status', 'GET api/boutique/check-status',
        'POST api/natures', 'POST api/clients', 'POST api/categories', 'POST api/expenses', 'POST api/caisse/cloturer',
        'POST api/comptabilite/comptes', 'POST api/anneeVente',
        // An unknown category files the product under the boutique's own "Général": see the test below.
        'POST api/produits', 'POST api/produits/import-csv',
        // A picture's name is drawn at random and read by image tags, which carry no token.
        'GET api/produits/images/{file}',
    ];

    /**
     * Per route: the record whose id goes in the address (null: none) and the
     * body or query, where ':record' stands for that record's id (and '::record'
     * for beta's own, to mix the two); then the refusal beta gets with alpha's
     * ids (404: not found, 422: the field is refused, 403: not his to touch).
     */
    private function rows(): array
    {
        $sale = ['produits' => [['produits' => ['id' => ':produit'], 'quantite' => 1]], 'type_paiement' => 'contant', 'moyen_paiement' => 'especes'];
        $staff = ['name' => 'Nouveau', 'email' => 'nouveau@test.local', 'password' => 'secret-123', 'role' => 'vendeur', 'boutique_id' => ':boutique'];
        $boutique = ['nom' => 'Nouvelle', 'nature_id' => ':nature'];
        $period = ['date_debut' => '2026-03-01', 'date_fin' => '2026-03-31'];
        $pdf = fn (string $type, string $record, array $more = []) => [null, ['type' => $type, 'id' => ":$record"] + $more, 404];

        return [
            'GET api/natures/{id}' => ['nature', [], 404],
            'PUT api/natures/{id}' => ['nature', ['name' => 'Piratée', 'config' => ['units' => ['x']]], 404],
            'DELETE api/natures/{id}' => ['nature', [], 404],

            'GET api/boutiques/{id}' => ['boutique', [], 404],
            'PUT api/boutiques/{id}' => ['boutique', ['nom' => 'Piratée', 'nature_id' => 1], 404],
            'PUT api/boutiques/{id} their nature' => ['::boutique', $boutique, 422],
            'DELETE api/boutiques/{id}' => ['annexe', [], 404],
            'GET api/boutiques/{id}/stats' => ['boutique', [], 404],
            'POST api/boutiques' => [null, $boutique, 422],
            'POST api/boutiques/store-with-manager' => [null, ['boutique' => $boutique, 'manager' => ['name' => 'G', 'email' => 'g@test.local', 'password' => 'secret-123']], 422],

            'GET api/user/{id}' => ['vendeur', [], 404],
            'PUT api/user/{id}' => ['vendeur', ['email' => 'x@test.local'] + $staff, 404],
            'PUT api/user/{id} to their boutique' => ['::vendeur', ['email' => 'x@test.local'] + $staff, 403],
            'POST api/user/{id}/toggle-status' => ['vendeur', [], 404],
            'DELETE api/user/{id}' => ['vendeur', [], 404],
            'POST api/register' => [null, $staff, 403],
            'GET api/profil/{id}' => ['owner', [], 403],
            'PUT api/profil/{id}' => ['owner', ['email' => 'pirate@test.local'], 403],

            'GET api/produits/{id}' => ['produit', [], 404],
            'GET api/produits/editProd/{id}' => ['produit', [], 404],
            'GET api/produits/{id}/disponibilites-filiales' => ['produit', [], 404],
            'POST api/produits/{id}' => ['produit', ['nom' => 'Piraté', 'quantite' => 0], 404],
            'PUT api/produits/{id}' => ['produit', ['nom' => 'Piraté', 'quantite' => 0], 404],
            'DELETE api/produits/{id}' => ['produit', [], 404],
            'POST api/produits/{id}/restore' => ['jete', ['quantite' => 5], 404],
            'GET api/categories/{id}' => ['categorie', [], 404],
            'PUT api/categories/{id}' => ['categorie', ['nom' => 'Piratée'], 404],
            'DELETE api/categories/{id}' => ['categorie', [], 404],
            'POST api/stocks/adjustment' => [null, ['produit_id' => ':produit', 'quantite_physique' => 0, 'motif' => 'Casse / Avarie'], 404],
            'POST api/reappro' => [null, ['produits' => [['produit_id' => ':produit', 'quantite' => 5, 'prix_achat' => 700]]], 404],
            'GET api/transferts/{id}' => ['transfert', [], 404],
            'POST api/transferts' => [null, ['boutique_dest_id' => ':annexe', 'articles' => [['produit_id' => '::produit', 'quantite' => 1]]], 422],
            'POST api/transferts their product' => [null, ['boutique_dest_id' => '::annexe', 'articles' => [['produit_id' => ':produit', 'quantite' => 1]]], 404],

            'POST api/ventes' => [null, $sale, 422],
            'POST api/ventes/sync-offline' => [null, ['ventes' => [['offline_id' => 'hors-ligne-1'] + $sale]], 200],
            'GET api/facture/{id}' => ['vente', [], 404],
            'GET api/historique/{id}' => ['vente', [], 404],
            'GET api/annulevente/{id}' => ['vente', [], 404],
            'POST api/retourvente' => [null, ['vente_id' => ':vente', 'produits' => [['produit_id' => '::produit', 'quantite' => 1]]], 404],
            'POST api/retourvente their product' => [null, ['vente_id' => '::vente', 'produits' => [['produit_id' => ':produit', 'quantite' => 1]]], 422],
            'POST api/proformas/{id}/convert' => ['proforma', [], 404],
            'POST api/pdf/generate' => $pdf('facture', 'vente'),
            'POST api/pdf/generate proforma' => $pdf('proforma', 'proforma'),
            'POST api/pdf/generate bordereau' => $pdf('bordereau', 'vente'),
            'POST api/pdf/generate recu_credit' => $pdf('recu_credit', 'credit'),
            'POST api/pdf/generate rapport' => $pdf('rapport', 'rapport'),
            'POST api/pdf/generate transfert' => $pdf('transfert', 'transfert'),
            'POST api/pdf/generate grand_livre' => [null, ['type' => 'grand_livre', 'compte_id' => ':compte'] + $period, 422],

            'GET api/clients/{id}' => ['client', [], 404],
            'PUT api/clients/{id}' => ['client', ['nom' => 'Piraté'], 404],
            'DELETE api/clients/{id}' => ['prospect', [], 404],
            'GET api/credits/statement/{id}' => ['credit', [], 404],
            'GET api/credits/statement/{id}/history' => ['credit', [], 404],
            'POST api/credits/payments' => [null, ['vente_id' => ':credit', 'montant' => 100], 404],

            'GET api/expenses/{id}' => ['depense', [], 404],
            'PUT api/expenses/{id}' => ['depense', ['type' => 'loyer', 'montant' => 1, 'mode_paiement' => 'especes', 'date' => '2026-03-10'], 404],
            'DELETE api/expenses/{id}' => ['depense', [], 404],
            'GET api/caisse/ticket-z/{id}' => ['cloture', [], 404],
            'GET api/rapports/{id}' => ['rapport', [], 404],
            'GET api/rapports/{id}/download' => ['rapport', [], 404],
            'POST api/rapports/{id}/whatsapp' => ['rapport', [], 404],
            'POST api/rapports/generer' => [null, ['date' => '2026-03-07', 'boutique_id' => ':boutique'], 422],

            'POST api/comptabilite/ecritures' => [null, ['journal_code' => 'OD', 'date_ecriture' => '2026-03-09', 'libelle' => 'Apport',
                'lignes' => [['compte_id' => ':compte', 'debit' => 10, 'credit' => 0], ['compte_id' => ':caisse', 'debit' => 0, 'credit' => 10]]], 422],
            'GET api/comptabilite/grand-livre' => [null, ['compte_id' => ':compte'] + $period, 422],

            'PATCH api/anneeVente/{id}/toggle-status' => ['annee', [], 404],
            'DELETE api/anneeVente/{id}' => ['annee', [], 404],
        ];
    }

    private array $alpha;
    private array $beta;
    private array $betaLists;

    protected function setUp(): void
    {
        parent::setUp();
        Carbon::setTestNow('2026-03-10 10:00:00');
        $this->beta = $this->network('beta');
        foreach (['owner', 'manager'] as $who) {
            $this->lists($this->beta[$who.'User']);
            $this->betaLists[$who] = $this->lists($this->beta[$who.'User']);
        }
        $this->alpha = $this->network('alpha');
    }

    protected function tearDown(): void
    {
        Carbon::setTestNow();
        parent::tearDown();
    }

    public function test_every_route_has_a_row_or_names_no_record(): void
    {
        $rows = array_map(fn (string $key) => implode(' ', array_slice(explode(' ', $key), 0, 2)), array_keys($this->rows()));
        $routes = $this->routes();
        $missing = array_diff($routes, $rows, self::WITHOUT_ID, $this->listRoutes());

        $this->assertSame([], array_values($missing), 'routes with no isolation row');
        $this->assertSame([], array_values(array_diff($rows, $routes)), 'rows of routes that no longer exist');
    }

    public function test_another_owners_ids_are_refused_and_change_nothing(): void
    {
        $faults = [];
        foreach ($this->rows() as $key => [$record, $body, $refusal]) {
            $before = $this->snapshot();
            $reply = $this->send($key, $record, $body, $this->alpha);
            if ($reply->status() !== $refusal) {
                $faults[] = "$key: {$reply->status()} instead of $refusal ".substr((string) $reply->getContent(), 0, 200);
            } elseif ($this->snapshot() !== $before) {
                $faults[] = "$key: the database changed";
            } elseif ($refusal >= 400 && !$this->isFrench((string) ($reply->json('error') ?? $reply->json('message')))) {
                $faults[] = "$key: refusal not in French: ".$reply->getContent();
            }

            // The same call with beta's own ids goes through: the refusal came from the id.
            DB::beginTransaction();
            $own = $this->send($key, $record, $body, $this->beta);
            DB::rollBack();
            if ($own->status() >= 300) {
                $faults[] = "$key with beta's own ids: {$own->status()} ".substr((string) $own->getContent(), 0, 200);
            }
        }

        $this->assertSame([], $faults);
    }

    public function test_lists_show_none_of_another_owners_rows(): void
    {
        $faults = [];
        foreach ($this->betaLists as $who => $before) {
            foreach ($this->lists($this->beta[$who.'User']) as $route => $content) {
                if ($content !== $before[$route]) {
                    $faults[] = "$route for beta's $who changed once the other network existed";
                }
                if (stripos($content, self::ALPHA) !== false) {
                    $faults[] = "$route shows beta's $who the other network: ".substr($content, max(0, stripos($content, self::ALPHA) - 150), 300);
                }
            }
        }

        $this->assertSame([], $faults);
        $this->assertStringContainsString('BETA', $this->betaLists['owner']['GET api/produits'], 'the lists hold beta\'s own rows');
    }

    public function test_an_owners_backup_holds_the_shared_rows_and_the_own_network_only(): void
    {
        $dump = $this->api('GET', 'backup/download', $this->beta['ownerUser'], null)->assertOk()->streamedContent();

        foreach (['Commerce Général', 'BETA Nature', 'BETA Caisse annexe', 'BETA Article', 'BETA Gérant'] as $kept) {
            $this->assertStringContainsString($kept, $dump);
        }
        // The standard chart belongs to no boutique: a restored backup still posts its entries.
        foreach (Compte::query()->whereNull('boutique_id')->whereIn('numero', ['571', '701', '411'])->pluck('libelle') as $libelle) {
            $this->assertStringContainsString("'".str_replace("'", "''", $libelle)."'", $dump);
        }
        $this->assertStringNotContainsStringIgnoringCase(self::ALPHA, $dump);
    }

    public function test_naming_another_owners_boutique_is_refused_on_every_route(): void
    {
        $headers = ['X-Boutique-Id' => (string) $this->alpha['boutique']] + $this->headersFor($this->beta['ownerUser']);
        $faults = [];
        $checked = [];
        foreach (Route::getRoutes()->getRoutes() as $route) {
            if (array_intersect(['shop', 'boutique'], $this->middlewareOf($route)) === []) {
                continue;
            }
            $method = $route->methods()[0];
            $uri = $this->address($route->uri());
            $before = $this->snapshot();
            $reply = $this->json($method, "/$uri", [], $headers);
            if ($reply->status() !== 403 || $this->snapshot() !== $before) {
                $faults[] = "$method $uri: {$reply->status()}";
            }
            $checked[] = "$method {$route->uri()}";
        }

        $this->assertSame([], $faults);
        $this->assertSame([], array_diff(['GET api/produits', 'POST api/ventes', 'GET api/user/check-status'], $checked), 'the shop routes are among those checked');
    }

    /** @dataProvider productCreations */
    public function test_another_owners_category_files_a_new_product_under_the_own_general_category(string $route): void
    {
        $theirs = fn () => [DB::table('categories')->where('id', $this->alpha['categorie'])->first(), DB::table('produits')->where('categorie_id', $this->alpha['categorie'])->count()];
        $before = $theirs();
        $headers = $this->headersFor($this->beta['ownerUser']) + ['X-Boutique-Id' => (string) $this->beta['boutique']];
        $body = ['categorie_id' => $this->alpha['categorie']];

        $route === 'csv'
            ? $this->post('/api/produits/import-csv', $body + ['file' => UploadedFile::fake()->createWithContent('p.csv',
                "nom;reference;prix_achat;prix_vente;prix_master;quantite;description\nScie;S-1;1;2;2;5;\n")], $headers)->assertOk()
            : $this->json('POST', '/api/produits', $body + ['nom' => 'Scie', 'quantite' => 5, 'prix_vente' => 2, 'prix_achat' => 1], $headers)->assertCreated();

        $scie = DB::table('produits')->where('nom', 'Scie')->first();
        $this->assertSame($this->beta['boutique'], (int) $scie->boutique_id);
        $this->assertSame([(string) $this->beta['boutique'], 'Général'],
            array_values(array_map('strval', (array) DB::table('categories')->where('id', $scie->categorie_id)->first(['boutique_id', 'nom']))));
        $this->assertEquals($before, $theirs());
    }

    public function productCreations(): array
    {
        return ['product form' => ['form'], 'CSV import' => ['csv']];
    }

    /** An owner's network: two boutiques, staff, and one record of every kind, each text carrying the network's name. */
    private function network(string $name): array
    {
        $tag = strtoupper($name);
        $owner = $this->createOwner("$name@test.local");
        $owner->update(['name' => "$tag Propriétaire"]);
        $main = $this->boutique('default', ['nom' => "$tag Boutique"], $owner);
        $annexe = $this->boutique('default', ['nom' => "$tag Annexe"], $owner);
        $all = ['can_reappro' => true, 'can_change_prices' => true, 'can_view_ca' => true, 'can_view_margins' => true];
        $manager = $this->staff('gestionnaire', $main, $all, ['name' => "$tag Gérant", 'email' => "$name.gerant@test.local"]);
        $seller = $this->staff('vendeur', $main, [], ['name' => "$tag Vendeur", 'email' => "$name.vendeur@test.local"]);
        $this->staff('comptable', $main, [], ['name' => "$tag Comptable", 'email' => "$name.comptable@test.local"]);
        $this->staff('admin1', null, [], ['name' => "$tag Adjoint", 'email' => "$name.adjoint@test.local", 'owner_id' => $owner->id]);

        $ok = fn (TestResponse $reply) => $reply->assertSuccessful();
        $categorie = $ok($this->api('POST', 'categories', $manager, $main, ['nom' => "$tag Catégorie"]))->json('categorie.id');
        $produit = $this->product($main, ['nom' => "$tag Article", 'reference' => "$tag-1", 'categorie_id' => $categorie], 50);
        $jete = $this->product($main, ['nom' => "$tag Jeté", 'reference' => "$tag-2"], 3);
        $ok($this->api('DELETE', "produits/{$jete->id}", $manager, $main));
        $client = $ok($this->api('POST', 'clients', $manager, $main, ['nom' => "$tag Client", 'telephone' => '76 00 00 01']))->json('client.id');
        $prospect = $ok($this->api('POST', 'clients', $manager, $main, ['nom' => "$tag Prospect"]))->json('client.id');

        Carbon::setTestNow('2026-03-09 09:00:00');
        $ok($this->api('POST', 'expenses', $manager, $main,
            ['type' => 'loyer', 'montant' => 1500, 'mode_paiement' => 'especes', 'date' => '2026-03-09', 'description' => "$tag loyer"]));
        $this->sell($seller, $main, [[$produit, 1]], ['client_nom' => "$tag Client"]);
        $cloture = $ok($this->api('POST', 'caisse/cloturer', $manager, $main, ['date' => '2026-03-09', 'billetage' => [], 'notes_cloture' => "$tag clôture"]))->json('report.id');
        Carbon::setTestNow('2026-03-10 10:00:00');
        $depense = $ok($this->api('POST', 'expenses', $manager, $main,
            ['type' => 'transport', 'montant' => 700, 'mode_paiement' => 'especes', 'date' => '2026-03-10', 'description' => "$tag taxi"]))->json('data.id');

        $vente = $this->sell($seller, $main, [[$produit, 2]], ['client_nom' => "$tag Client"]);
        $credit = $this->creditSale($seller, $main, $produit, 3, 1000, "$tag Débiteur");
        $ok($this->api('POST', 'credits/payments', $manager, $main, ['vente_id' => $credit->id, 'montant' => 500, 'notes' => "$tag versement"]));
        $proforma = $ok($this->api('POST', 'ventes', $seller, $main, ['produits' => [['produits' => ['id' => $produit->id], 'quantite' => 1]],
            'is_proforma' => true, 'client_nom' => "$tag Acheteur"]))->json('venteID');
        $transfert = $ok($this->api('POST', 'transferts', $manager, $main,
            ['boutique_dest_id' => $annexe->id, 'articles' => [['produit_id' => $produit->id, 'quantite' => 1]], 'note' => "$tag transfert"]))->json('transfert.id');
        $rapport = $ok($this->api('POST', 'rapports/generer', $manager, $main, ['date' => '2026-03-08']))->json('report.id');
        $compte = $ok($this->api('POST', 'comptabilite/comptes', $manager, $main,
            ['numero' => '571101', 'libelle' => "$tag Caisse annexe", 'classe' => 5, 'type' => 'actif', 'sens_normal' => 'debit']))->json('data.id');
        $caisse = Compte::query()->whereNull('boutique_id')->where('numero', '571')->value('id');
        $ok($this->api('POST', 'comptabilite/ecritures', $manager, $main, ['journal_code' => 'OD', 'date_ecriture' => '2026-03-10', 'libelle' => "$tag apport",
            'lignes' => [['compte_id' => $compte, 'debit' => 100, 'credit' => 0], ['compte_id' => $caisse, 'debit' => 0, 'credit' => 100]]]));
        $annee = $ok($this->api('POST', 'anneeVente', $owner, $main, ['annee' => 2025]))->json('data.id');
        $nature = $ok($this->api('POST', 'natures', $owner, $main, ['name' => "$tag Nature", 'config' => ['units' => ["$tag unité"]]]))->json('nature.id');

        return ['ownerUser' => $owner, 'managerUser' => $manager, 'owner' => $owner->id, 'boutique' => $main->id, 'annexe' => $annexe->id, 'vendeur' => $seller->id,
            'categorie' => $categorie, 'produit' => $produit->id, 'jete' => $jete->id, 'client' => $client, 'prospect' => $prospect, 'depense' => $depense,
            'cloture' => $cloture, 'vente' => $vente->id, 'credit' => $credit->id, 'proforma' => $proforma, 'transfert' => $transfert,
            'rapport' => $rapport, 'compte' => $compte, 'caisse' => $caisse, 'annee' => $annee, 'nature' => $nature];
    }

    /** One row's call by beta's owner in beta's boutique, with the ids of $network. */
    private function send(string $key, ?string $record, array $body, array $network): TestResponse
    {
        [$method, $uri] = explode(' ', $key);
        $id = fn (string $name) => str_starts_with($name, '::') ? $this->beta[substr($name, 2)] : $network[ltrim($name, ':')];
        $uri = '/'.str_replace('{id}', $record === null ? '' : (string) $id($record), $uri);
        array_walk_recursive($body, function (&$value) use ($id) {
            if (is_string($value) && str_starts_with($value, ':')) {
                $value = $id($value);
            }
        });
        $headers = $this->headersFor($this->beta['ownerUser']) + ['X-Boutique-Id' => (string) $this->beta['boutique']];
        if ($key === 'POST api/produits/import-csv') {
            $body['file'] = UploadedFile::fake()->createWithContent('p.csv', "nom;reference;prix_achat;prix_vente;prix_master;quantite;description\nClou;C-1;1;2;2;5;\n");

            return $this->post($uri, $body, $headers);
        }
        if ($method === 'GET') {
            return $this->json('GET', $uri.'?'.http_build_query($body), [], $headers);
        }

        return $this->json($method, $uri, $body, $headers);
    }

    /** @return list<string> "METHOD uri" of every route */
    private function routes(): array
    {
        $routes = [];
        foreach (Route::getRoutes()->getRoutes() as $route) {
            $routes[] = $route->methods()[0].' '.$route->uri();
        }

        return $routes;
    }

    /** @return list<string> routes that read without naming a record: their address holds no id */
    private function listRoutes(): array
    {
        $lists = [];
        foreach (Route::getRoutes()->getRoutes() as $route) {
            $ids = array_filter($route->parameterNames(), fn ($name) => preg_match('/(^id|_id|Id)$/', $name) || $name === 'file');
            if ($route->methods()[0] === 'GET' && $ids === [] && array_intersect(['shop', 'boutique'], $this->middlewareOf($route)) !== []) {
                $lists[] = 'GET '.$route->uri();
            }
        }

        return $lists;
    }

    /** What one of beta's accounts reads on every list route, in beta's boutique (the owner may read them all). */
    private function lists(User $user): array
    {
        $query = '?annee=2026&date_debut=2026-03-01&date_fin=2026-03-31&q=a';
        $headers = $this->headersFor($user) + ['X-Boutique-Id' => (string) $this->beta['boutique']];
        $contents = [];
        foreach ($this->listRoutes() as $route) {
            $uri = $this->address(substr($route, 4));
            $reply = $this->json('GET', "/$uri$query", [], $headers);
            if ($user->isOwner()) {
                $this->assertLessThan(300, $reply->getStatusCode(), "$route: ".substr((string) $reply->getContent(), 0, 200));
            }
            $contents[$route] = $reply->getStatusCode().' '.($reply->baseResponse instanceof StreamedResponse ? $reply->streamedContent() : $reply->getContent());
        }

        return $contents;
    }

    /** The address with its parameters filled: a period of March 2026, and 1 for a record id. */
    private function address(string $uri): string
    {
        $values = ['annee' => '2026', 'mois' => '3', 'jour' => '10', 'debut' => '2026-03-01', 'fin' => '2026-03-31', 'limit' => '10'];

        return preg_replace_callback('/\{(\w+)\??\}/', fn ($m) => $values[$m[1]] ?? '1', $uri);
    }

    /** @return list<string> */
    private function middlewareOf(RouteDefinition $route): array
    {
        return $route->gatherMiddleware();
    }

    /** Every row of every table but the tokens, which each call issues. */
    private function snapshot(): array
    {
        $tables = [];
        foreach (SchemaReader::for(DB::connection())->tables() as $table) {
            if ($table === 'api_tokens') {
                continue;
            }
            $rows = DB::table($table)->get()->map(fn ($row) => json_encode($row))->all();
            sort($rows);
            $tables[$table] = $rows;
        }

        return $tables;
    }

    private function isFrench(string $message): bool
    {
        return $message !== '' && !preg_match('/\b(the|must|field|invalid|not found|unauthori[sz]ed|server error)\b/i', $message);
    }
}
