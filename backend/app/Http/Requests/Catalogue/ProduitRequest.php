<?php

namespace App\Http\Requests\Catalogue;

use App\Models\Produit;
use App\Rules\Amount;
use App\Rules\PositiveId;
use App\Rules\Quantity;
use App\Services\Catalogue\ProduitCatalogue;
use App\Services\Natures\NatureRules;
use App\Services\Natures\Natures;
use App\Support\CurrentBoutique;
use Illuminate\Foundation\Http\FormRequest;

/**
 * The product form (multipart) for creation and update; the nature forms add
 * their attributes as `config`, sent as JSON text, checked by the rules of the
 * boutique's nature.
 */
class ProduitRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return [
            'nom' => ['required', 'string', 'max:255'],
            'categorie_id' => ['nullable', new PositiveId()],
            'reference' => ['nullable', 'string', 'max:255'],
            'code_barre' => ['nullable', 'string', 'max:255'],
            'description' => ['nullable', 'string', 'max:5000'],
            // Stock on hand at creation only: an edit never changes the stock.
            'quantite' => ['nullable', Quantity::counted()],
            'prix_vente' => ['nullable', new Amount()],
            'prix_detail' => ['nullable', new Amount()],
            'prix_master' => ['nullable', new Amount()],
            'prix_achat' => ['nullable', new Amount()],
            'image' => ['nullable', 'file', 'mimes:jpg,jpeg,png,webp,gif', 'max:2048'],
            'config' => ['nullable', 'array'],
            'date_achat' => ['nullable', 'string', 'max:40', 'date'],
            'dateAchat' => ['nullable', 'string', 'max:40', 'date'],
            'offline_id' => ['nullable', 'string', 'max:100'],
        ] + $this->nature()->configRules($this->edited());
    }

    public function attributes(): array
    {
        return $this->nature()->configAttributes();
    }

    private function nature(): NatureRules
    {
        $boutique = app(CurrentBoutique::class)->get();

        return $boutique === null ? app(NatureRules::class) : app(Natures::class)->of($boutique);
    }

    /** The product being updated, when this is an update. */
    /** The product being edited, read only within the current boutique: another's stays unseen. */
    private function edited(): ?Produit
    {
        $id = $this->route('id');
        $boutique = app(CurrentBoutique::class)->get();

        return $id === null || $boutique === null ? null : app(ProduitCatalogue::class)->byIds($boutique, [(int) $id])->first();
    }

    /**
     * `config` travels as JSON text in a multipart form; text that is not a
     * JSON object fails `array`. A product sent back whole as JSON carries its
     * picture's address in `image`: only an uploaded file replaces the picture.
     */
    protected function prepareForValidation(): void
    {
        if (!$this->hasFile('image')) {
            $this->request->remove('image');
            $this->json()->remove('image');
        }
        $config = $this->input('config');
        if (is_string($config)) {
            $decoded = json_decode($config, true);
            $this->merge(['config' => trim($config) === '' ? null : (is_array($decoded) ? $decoded : $config)]);
        }
    }
}
