<?php

namespace Tests\Feature\Catalogue;

use App\Models\Boutique;
use App\Models\Categorie;
use App\Models\Produit;
use App\Models\User;
use Illuminate\Http\UploadedFile;
use Illuminate\Testing\TestResponse;
use Tests\TestCase;

class ProduitImportTest extends TestCase
{
    private const HEADER = 'nom;reference;prix_achat;prix_vente;prix_master;quantite;description';

    private Boutique $boutique;
    private User $gestionnaire;
    private Categorie $categorie;

    protected function setUp(): void
    {
        parent::setUp();
        $this->boutique = $this->boutique();
        $this->gestionnaire = $this->staff('gestionnaire', $this->boutique, ['can_change_prices' => true]);
        $this->categorie = Categorie::query()->create(['boutique_id' => $this->boutique->id, 'nom' => 'Quincaillerie']);
    }

    private function import(string $content, ?User $sender = null): TestResponse
    {
        return $this->post('/api/produits/import-csv', [
            'file' => UploadedFile::fake()->createWithContent('produits.csv', $content),
            'categorie_id' => $this->categorie->id,
        ], $this->headersFor($sender ?? $this->gestionnaire, $this->boutique));
    }

    /** @dataProvider badFiles */
    public function test_a_file_with_a_wrong_header_or_bad_lines_is_refused_whole(string $content, string $error): void
    {
        $this->import($content)->assertStatus(422)->assertJsonPath('errors.file.0', $error);

        $this->assertSame(0, Produit::query()->count());
    }

    public function badFiles(): array
    {
        $expected = 'En-têtes incorrects. Format attendu : '.self::HEADER;

        return [
            'columns in another order' => ["reference;nom;prix_achat;prix_vente;prix_master;quantite;description\r\nA;B;1;2;3;4;x", $expected],
            'extra column' => [self::HEADER.";tva\nA;B;1;2;3;4;x;18", $expected],
            'comma separator' => [str_replace(';', ',', self::HEADER)."\nA,B,1,2,3,4,x", $expected],
            'empty file' => ["\r\n  \r\n", 'Le fichier est vide.'],
            'a bad price after a good line' => [self::HEADER."\nPince;P-1;100;200;150;3;\nClou;C-1;abc;50;40;10;", "Ligne 3 : « abc » n'est pas un nombre valide pour prix_achat."],
            'a price past any sum' => [self::HEADER."\nClou;C-1;1e20;50;40;10;", 'Ligne 2 : « 1e20 » refusé, le champ prix_achat doit être un montant compris entre 0 et 1 000 000 000 000 FCFA.'],
            'an infinite price' => [self::HEADER."\nClou;C-1;1e400;50;40;10;", "Ligne 2 : « 1e400 » n'est pas un nombre valide pour prix_achat."],
            'a negative quantity' => [self::HEADER."\nClou;C-1;10;50;40;-5;", 'Ligne 2 : « -5 » refusé, le champ quantite ne peut pas être négatif.'],
            'a fourth decimal' => [self::HEADER."\nClou;C-1;10;50;40;1,0004;", 'Ligne 2 : « 1,0004 » refusé, le champ quantite accepte au plus 3 décimales.'],
        ];
    }

    public function test_a_good_file_creates_new_products_and_replenishes_known_references(): void
    {
        $this->import(self::HEADER."\nMarteau;REF-MART-01;3500;5000;4500;25;Manche bois")->assertOk();
        $content = "\u{FEFF} NOM ; Reference;PRIX_ACHAT;prix_vente;prix_master;quantite;description \r\n"
            ."Marteau de menuisier 300g;ref-mart-01;3600;5200;4600;5;\r\n"
            ."Mètre ruban 5m;REF-METR-03;\"1 500\";2500,50;;40;\"Boîtier; résistant\"\r\n";

        $this->import($content)->assertOk()->assertJsonPath('crees', 1)->assertJsonPath('mis_a_jour', 1);

        $produits = $this->api('GET', 'produits', $this->gestionnaire, $this->boutique)->json();
        $byRef = array_column($produits, null, 'reference');
        $this->assertSame(['Marteau de menuisier 300g', 30, 5200, 'Quincaillerie'], [
            $byRef['REF-MART-01']['nom'], $byRef['REF-MART-01']['stock']['quantite'],
            $byRef['REF-MART-01']['stock']['prix_vente'], $byRef['REF-MART-01']['categorie']['nom'],
        ]);
        $this->assertSame([1500, 2500.5, 0, 40, 'Boîtier; résistant'], [
            $byRef['REF-METR-03']['prix_achat'], $byRef['REF-METR-03']['prix_vente'], $byRef['REF-METR-03']['prix_master'],
            $byRef['REF-METR-03']['stock']['quantite'], $byRef['REF-METR-03']['description'],
        ]);
        $history = $this->api('GET', 'produits/editProd/'.$byRef['REF-MART-01']['id'], $this->gestionnaire, $this->boutique)->json('inventaires');
        $this->assertSame([['ajout', 5], ['ajout', 25]], array_map(fn ($m) => [$m['type'], $m['quantite']], $history));
    }

    public function test_a_spreadsheet_saved_in_windows_encoding_keeps_its_accents(): void
    {
        $this->import(mb_convert_encoding(self::HEADER."\nMètre ruban;R-1;1;2;2;1;", 'Windows-1252', 'UTF-8'))->assertOk();

        $this->assertSame('Mètre ruban', Produit::query()->value('nom'));
    }

    /** @dataProvider senders */
    public function test_a_known_reference_takes_the_files_prices_only_from_a_sender_allowed_to_change_prices(array $permissions, array $expected): void
    {
        $produit = $this->product($this->boutique, ['reference' => 'R-1', 'nom' => 'Pince'], 4, 1000);
        $sender = $this->staff('gestionnaire', $this->boutique, $permissions);

        $this->import(self::HEADER."\nPince coupante;r-1;900;2000;1800;6;", $sender)->assertOk()->assertJsonPath('mis_a_jour', 1);

        $row = $this->api('GET', "produits/{$produit->id}", $this->gestionnaire, $this->boutique)->json();
        $this->assertSame($expected, [$row['nom'], $row['prix_vente'], $row['prix_achat'], $row['stock']['prix_vente'], $row['stock']['quantite']]);
    }

    public function senders(): array
    {
        return [
            'without can_change_prices' => [[], ['Pince coupante', 1000, 700, 1000, 10]],
            'with can_change_prices' => [['can_change_prices' => true], ['Pince coupante', 2000, 900, 2000, 10]],
        ];
    }

    public function test_references_match_whatever_their_case_accents_included_and_repeat_within_a_file(): void
    {
        $etau = $this->product($this->boutique, ['reference' => 'ÉTAU-1', 'nom' => 'Étau'], 2);

        $this->import(self::HEADER."\nÉtau d'établi;étau-1;1;2;2;3;\nScie;S-1;1;2;2;4;\nScie à métaux;s-1;1;2;2;5;")
            ->assertOk()->assertJsonPath('crees', 1)->assertJsonPath('mis_a_jour', 2);

        $this->assertSame(["Étau d'établi", 5.0], [$etau->fresh()->nom, $etau->stocks()->value('quantite')]);
        $scie = Produit::query()->where('reference', 'S-1')->sole();
        $this->assertSame(['Scie à métaux', 9.0], [$scie->nom, $scie->stocks()->value('quantite')]);
    }
}
