<?php

namespace Tests;

use App\Models\ApiToken;
use App\Models\Boutique;
use App\Models\Client;
use App\Models\Facture;
use App\Models\Nature;
use App\Models\Produit;
use App\Models\Stock;
use App\Models\User;
use App\Models\Vente;
use Database\Seeders\NatureCatalogue;
use Illuminate\Contracts\Console\Kernel;
use Illuminate\Foundation\Testing\RefreshDatabase;
use Illuminate\Foundation\Testing\TestCase as BaseTestCase;
use Illuminate\Support\Facades\DB;
use Illuminate\Support\Facades\Hash;
use Illuminate\Testing\TestResponse;

/**
 * Feature tests talk to the API over HTTP on a fresh database (in-memory
 * SQLite, or PostgreSQL migrated once with each test rolled back).
 * Helpers build an owner's network: boutiques of a nature, staff of a role,
 * and the headers a signed-in interface sends.
 */
abstract class TestCase extends BaseTestCase
{
    use RefreshDatabase;

    public const PASSWORD = 'secret-test-1';

    private ?User $defaultOwner = null;

    public function createApplication()
    {
        $app = require __DIR__.'/../bootstrap/app.php';
        $app->make(Kernel::class)->bootstrap();

        return $app;
    }

    /** On PostgreSQL: the statement putting every sequence back where the migrations left it. */
    private static ?string $sequenceRestart = null;

    protected function setUp(): void
    {
        parent::setUp();
        $this->restartSequences();
        $this->defaultOwner = null;
        foreach (NatureCatalogue::NATURES as $nature) {
            Nature::query()->create([
                'slug' => $nature['slug'],
                'name' => $nature['name'],
                'description' => $nature['description'],
                'config' => ['units' => $nature['units'], 'unit_label' => $nature['unit_label']],
            ]);
        }
    }

    /**
     * On a server database each test runs in a transaction rolled back at its
     * end: on the suite's own connection, even when a test points the
     * default connection elsewhere.
     */
    protected function connectionsToTransact(): array
    {
        return [env('DB_CONNECTION')];
    }

    /**
     * A rolled-back test leaves PostgreSQL's sequences advanced; put them back so
     * that every test numbers its rows from the same start, as on a fresh database.
     */
    private function restartSequences(): void
    {
        if (DB::connection()->getDriverName() !== 'pgsql') {
            return;
        }
        self::$sequenceRestart ??= 'SELECT '.collect(DB::select(
            "SELECT quote_literal(quote_ident(schemaname) || '.' || quote_ident(sequencename)) AS name, last_value
             FROM pg_sequences WHERE schemaname = current_schema()"
        ))->map(fn ($s) => $s->last_value === null ? "setval({$s->name}, 1, false)" : "setval({$s->name}, {$s->last_value}, true)")
            ->implode(', ');
        DB::select(self::$sequenceRestart);
    }

    /** The owner (`admin`) of the test network, created on first use. */
    protected function owner(): User
    {
        return $this->defaultOwner ??= $this->createOwner();
    }

    protected function createOwner(string $email = 'owner@test.local'): User
    {
        return User::query()->create([
            'name' => 'Propriétaire Test',
            'email' => $email,
            'password' => Hash::make(self::PASSWORD),
            'role' => 'admin',
        ]);
    }

    protected function boutique(string $natureSlug = 'default', array $attributes = [], ?User $owner = null): Boutique
    {
        static $count = 0;
        $count++;

        return Boutique::query()->create($attributes + Boutique::DEFAULTS + [
            'owner_id' => ($owner ?? $this->owner())->id,
            'nature_id' => Nature::query()->where('slug', $natureSlug)->value('id'),
            'nom' => "Boutique $count",
            'adresse' => "Rue $count, Bamako",
            'telephone' => "70 00 00 0$count",
        ]);
    }

    /** A staff account of the boutique's owner, bound to the boutique (none for admin1). */
    protected function staff(string $role, ?Boutique $boutique, array $permissions = [], array $attributes = []): User
    {
        static $count = 0;
        $count++;
        $ownerId = $boutique?->owner_id ?? $this->owner()->id;

        return User::query()->create($attributes + [
            'name' => ucfirst($role)." $count",
            'email' => "$role$count@test.local",
            'password' => Hash::make(self::PASSWORD),
            'role' => $role,
            'owner_id' => $ownerId,
            'boutique_id' => $boutique?->id,
            'permissions' => $permissions,
        ]);
    }

    /** Each call starts unauthenticated, as a real request to the server does. */
    public function call($method, $uri, $parameters = [], $cookies = [], $files = [], $server = [], $content = null)
    {
        $this->app['auth']->forgetGuards();

        return parent::call($method, $uri, $parameters, $cookies, $files, $server, $content);
    }

    /** The headers the interface sends for this user working in this boutique. */
    protected function headersFor(User $user, ?Boutique $boutique = null): array
    {
        $headers = ['Authorization' => 'Bearer '.ApiToken::issue($user, 'test'), 'Accept' => 'application/json'];
        if ($boutique !== null) {
            $headers['X-Boutique-Id'] = (string) $boutique->id;
        }

        return $headers;
    }

    /** A JSON call as the user in the boutique: $this->api('GET', 'user', $user, $boutique). */
    protected function api(string $method, string $uri, User $user, ?Boutique $boutique = null, array $data = []): TestResponse
    {
        return $this->json($method, '/api/'.ltrim($uri, '/'), $data, $this->headersFor($user, $boutique));
    }

    /** A product of the boutique with its stock line there. */
    protected function product(Boutique $boutique, array $attributes = [], float $quantite = 10, float $prix = 1000): Produit
    {
        $produit = Produit::query()->create($attributes + [
            'boutique_id' => $boutique->id,
            'nom' => 'Article '.uniqid(),
            'prix_vente' => $prix,
            'prix_detail' => $prix,
            'prix_achat' => round($prix * 0.7),
            'quantite' => $quantite,
        ]);
        $this->stock($produit, $boutique, $quantite, $prix);

        return $produit;
    }

    protected function stock(Produit $produit, Boutique $boutique, float $quantite, float $prix = 1000): Stock
    {
        return Stock::query()->create([
            'produit_id' => $produit->id,
            'boutique_id' => $boutique->id,
            'quantite' => $quantite,
            'prix_vente' => $prix,
            'prix_achat' => round($prix * 0.7),
        ]);
    }

    /** A recorded sale with its invoice; a positive $restant makes it a credit sale. */
    protected function invoicedSale(Boutique $boutique, ?Client $client, float $total, float $restant = 0, array $attributes = []): Vente
    {
        $vente = Vente::query()->create($attributes + [
            'boutique_id' => $boutique->id,
            'client_id' => $client?->id,
            'client_nom' => $client?->nom ?? 'ANONYME',
            'date_vente' => now(),
            'montant_total' => $total,
            'montant_restant' => $restant,
            'montant_avance' => $total - $restant,
            'type_paiement' => $restant > 0 ? 'credit' : 'contant',
            'moyen_paiement' => $restant > 0 ? 'credit' : 'especes',
            'statut' => $restant > 0 ? Vente::STATUT_CREDIT : Vente::STATUT_PAYEE,
        ]);
        Facture::query()->create([
            'vente_id' => $vente->id,
            'boutique_id' => $boutique->id,
            'numero' => Facture::numberFor($vente),
            'date_facture' => $vente->date_vente,
            'montant_total' => $total,
        ]);

        return $vente;
    }
}
