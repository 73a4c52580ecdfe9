<?php

namespace App\Http\Requests\Catalogue;

use Illuminate\Foundation\Http\FormRequest;

/**
 * The product form (multipart) for creation and update; the nature forms add
 * their attributes as `config`, sent as JSON text.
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
            'categorie_id' => ['nullable'],
            'reference' => ['nullable', 'string', 'max:255'],
            'code_barre' => ['nullable', 'string', 'max:255'],
            'description' => ['nullable', 'string', 'max:5000'],
            'quantite' => ['nullable', 'numeric', 'min:0'],
            'prix_vente' => ['nullable', 'numeric', 'min:0'],
            'prix_detail' => ['nullable', 'numeric', 'min:0'],
            'prix_master' => ['nullable', 'numeric', 'min:0'],
            'prix_achat' => ['nullable', 'numeric', 'min:0'],
            'image' => ['nullable', 'file', 'mimes:jpg,jpeg,png,webp,gif', 'max:2048'],
            'config' => ['nullable', 'array'],
            'date_achat' => ['nullable', 'date'],
            'dateAchat' => ['nullable', 'date'],
            'offline_id' => ['nullable', 'string', 'max:100'],
        ];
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
