<?php

namespace Tests\Feature\Boutiques;

use App\Models\Nature;
use Tests\TestCase;

class BoutiqueAndNatureTest extends TestCase
{
    public function test_boutique_record_carries_its_nature(): void
    {
        $boutique = $this->boutique('carburant', ['couleur_principale' => '#f97316']);

        $this->api('GET', "boutiques/{$boutique->id}", $this->owner())
            ->assertOk()
            ->assertJsonPath('nom', $boutique->nom)
            ->assertJsonPath('couleur_principale', '#f97316')
            ->assertJsonPath('footer_facture', 'Aucun échange ne sera accepté sans ce ticket de caisse original.')
            ->assertJsonPath('nature.slug', 'carburant')
            ->assertJsonPath('nature.config.unit_label', 'Litres');
    }

    public function test_creating_a_boutique_fills_document_defaults_and_joins_the_owners_network(): void
    {
        $current = $this->boutique();
        $admin1 = $this->staff('admin1', null);

        $reply = $this->api('POST', 'boutiques', $admin1, $current, [
            'nom' => 'Dépôt Sikasso',
            'nature_id' => Nature::query()->where('slug', 'quincaillerie')->value('id'),
            'footer_facture' => '',
            'email' => '',
        ]);

        $reply->assertCreated()
            ->assertJsonPath('message', 'Boutique ajoutée avec succès')
            ->assertJsonPath('boutique.owner_id', $this->owner()->id)
            ->assertJsonPath('boutique.footer_facture', 'Aucun échange ne sera accepté sans ce ticket de caisse original.')
            ->assertJsonPath('boutique.format_facture', 'A4')
            ->assertJsonPath('boutique.nature.slug', 'quincaillerie');
    }

    public function test_boutique_form_errors_are_french(): void
    {
        $reply = $this->api('POST', 'boutiques', $this->owner(), $this->boutique(), [
            'nom' => 'X', 'nature_id' => 999, 'email' => 'pas-un-email', 'couleur_principale' => 'rouge',
            'logo' => 'data:text/html;base64,PHNjcmlwdD4=',
        ]);

        $reply->assertStatus(422)->assertJsonPath('message', 'Les données fournies sont invalides.');
        $this->assertSame([
            'nom' => ['Le texte nom doit contenir au moins 2 caractères.'],
            'nature_id' => ['Le champ nature sélectionné est invalide.'],
            'email' => ['Le champ adresse email doit être une adresse e-mail valide.'],
            'logo' => ['Le logo doit être une image (PNG, JPG, SVG).'],
            'couleur_principale' => ['La couleur principale doit être au format #rrggbb.'],
        ], $reply->json('errors'));
    }

    public function test_the_last_boutique_of_a_network_cannot_be_deleted(): void
    {
        $only = $this->boutique();
        $this->api('DELETE', "boutiques/{$only->id}", $this->owner(), $only)->assertStatus(422);

        $second = $this->boutique();
        $seller = $this->staff('vendeur', $second);
        $this->product($second);
        $this->api('DELETE', "boutiques/{$second->id}", $this->owner(), $only)->assertOk();
        $this->assertDatabaseMissing('boutiques', ['id' => $second->id]);
        $this->assertDatabaseMissing('produits', ['boutique_id' => $second->id]);
        $this->assertNull($seller->fresh()->boutique_id);
    }

    public function test_nature_lifecycle(): void
    {
        $owner = $this->owner();
        $boutique = $this->boutique();

        $created = $this->api('POST', 'natures', $owner, $boutique, [
            'name' => 'Pharmacie Vétérinaire', 'description' => 'Soins', 'is_active' => true,
            'config' => ['units' => ['boîte', '', 'flacon']],
        ])->assertCreated()
            ->assertJsonPath('message', 'Nature créée avec succès')
            ->assertJsonPath('nature.slug', 'pharmacie-veterinaire')
            ->assertJsonPath('nature.config.units', ['boîte', '', 'flacon']);
        $id = $created->json('nature.id');

        // Same name again: a distinct slug.
        $this->api('POST', 'natures', $owner, $boutique, ['name' => 'Pharmacie Vétérinaire', 'config' => ['units' => ['boîte']]])
            ->assertJsonPath('nature.slug', 'pharmacie-veterinaire-2');

        $this->api('PUT', "natures/$id", $owner, $boutique, [
            'name' => 'Pharmacie', 'is_active' => false, 'config' => ['units' => ['boîte']],
        ])->assertOk()
            ->assertJsonPath('message', 'Nature modifiée avec succès')
            ->assertJsonPath('nature.slug', 'pharmacie-veterinaire')
            ->assertJsonPath('nature.is_active', false);

        $this->api('DELETE', "natures/$id", $owner, $boutique)->assertOk()->assertJsonPath('message', 'Nature supprimée');
        $this->api('GET', "natures/$id", $owner, $boutique)->assertNotFound();
    }

    public function test_a_nature_in_use_is_kept(): void
    {
        $id = $this->api('POST', 'natures', $this->owner(), null, ['name' => 'Pharmacie', 'config' => ['units' => ['boîte']]])->json('nature.id');
        $boutique = $this->boutique('default', ['nature_id' => $id]);

        $this->api('DELETE', "natures/$id", $this->owner(), $boutique)
            ->assertStatus(422)->assertJsonPath('error', 'Cette nature est utilisée par 1 boutique(s) et ne peut pas être supprimée.');
        $this->assertDatabaseHas('natures', ['id' => $id]);
    }
}
