<?php

namespace Tests\Feature\Natures;

use App\Models\Produit;
use Tests\TestCase;

class LibrairieTest extends TestCase
{
    private const VALID = ['auteur' => 'Mariama Bâ', 'isbn' => '978-2-84261-249-8', 'editeur' => 'NEA', 'annee_edition' => '1979', 'type_ouvrage' => 'Livre'];

    /** @return array<string, array{array, string, ?string}> */
    public static function refusedConfigs(): array
    {
        $isbn = 'Le code ISBN doit compter 10 ou 13 chiffres (tirets permis) avec une clé de contrôle juste.';

        return [
            'no author' => [['auteur' => ''], 'config.auteur', 'Le champ auteur est obligatoire.'],
            'an ISBN-13 with a wrong check digit' => [['isbn' => '9782842612495'], 'config.isbn', $isbn],
            'an ISBN-10 with a wrong check digit' => [['isbn' => '2-07-036822-1'], 'config.isbn', $isbn],
            'an ISBN of twelve digits' => [['isbn' => '978284261249'], 'config.isbn', $isbn],
            'a year in words' => [['annee_edition' => 'mille neuf cent'], 'config.annee_edition', null],
            'a year to come' => [['annee_edition' => (string) (date('Y') + 5)], 'config.annee_edition', null],
            'another kind of work' => [['type_ouvrage' => 'Roman'], 'config.type_ouvrage', 'Le champ type d\'ouvrage est invalide.'],
        ];
    }

    /** @dataProvider refusedConfigs */
    public function test_the_book_form_refuses_bad_attributes_in_french(array $change, string $field, ?string $message): void
    {
        $boutique = $this->boutique('librairie');
        $reply = $this->api('POST', 'produits', $this->staff('gestionnaire', $boutique), $boutique,
            ['nom' => 'Une si longue lettre', 'prix_vente' => 4500, 'config' => json_encode(array_merge(self::VALID, $change))]);

        $reply->assertStatus(422)->assertJsonValidationErrors($field);
        if ($message !== null) {
            $reply->assertJsonFragment([$message]);
        }
        $this->assertSame(0, Produit::query()->count());
    }

    public function test_a_book_with_an_isbn_10_ending_in_x_or_without_isbn_is_kept(): void
    {
        $boutique = $this->boutique('librairie');
        $gerant = $this->staff('gestionnaire', $boutique);

        foreach ([['isbn' => '2-07-036822-X'], ['isbn' => null, 'editeur' => null, 'annee_edition' => null]] as $change) {
            $this->api('POST', 'produits', $gerant, $boutique, ['nom' => 'Livre', 'prix_vente' => 3000, 'config' => json_encode(array_merge(self::VALID, $change))])
                ->assertSuccessful();
        }
        $this->assertSame(['2-07-036822-X', null], Produit::query()->orderBy('id')->get()->map(fn (Produit $p) => $p->config['isbn'])->all());
    }

    public function test_recent_sale_lines_carry_the_book_isbn_for_the_dashboard(): void
    {
        $boutique = $this->boutique('librairie');
        $vendeur = $this->staff('vendeur', $boutique);
        $book = $this->product($boutique, ['nom' => "L'Aventure ambiguë", 'config' => self::VALID], 5, 5000);

        $this->api('POST', 'ventes', $vendeur, $boutique, [
            'produits' => [['produits' => ['id' => $book->id], 'prix' => 5000, 'prix_vendu' => 5000, 'quantite' => 2]],
            'type_paiement' => 'contant', 'montant_recu' => 10000,
        ])->assertCreated();

        $line = $this->api('GET', 'recentvente', $vendeur, $boutique)->assertOk()->json('0');
        $this->assertSame(['978-2-84261-249-8', 2.0, 5000.0], [$line['produit']['config']['isbn'], (float) $line['quantite'], (float) $line['prix_unitaire']]);
    }
}
