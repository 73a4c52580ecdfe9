<?php

namespace App\Http\Requests\Sales;

use App\Rules\Amount;
use App\Rules\Quantity;
use App\Services\Sales\SaleDraft;
use Illuminate\Foundation\Http\FormRequest;

/**
 * A sale or a proforma as the counter screens post it. The same rules check
 * each sale of an offline batch.
 */
class VenteRequest extends FormRequest
{
    public function authorize(): bool
    {
        return true;
    }

    public function rules(): array
    {
        return self::saleRules();
    }

    /**
     * The till embeds the whole listed product in each line; a sale reads only its id and
     * name. The rest is dropped before the checks, which would otherwise walk every field.
     */
    protected function prepareForValidation(): void
    {
        $lines = $this->input('produits');
        if (!is_array($lines)) {
            return;
        }
        foreach ($lines as $index => $line) {
            if (is_array($line) && is_array($line['produits'] ?? null)) {
                $lines[$index]['produits'] = array_intersect_key($line['produits'], ['id' => true, 'nom' => true]);
            }
        }
        $this->merge(['produits' => $lines]);
    }

    /** The request as the sale service reads it, built once. */
    public function draft(): SaleDraft
    {
        return SaleDraft::fromValidated($this->validated());
    }

    public static function saleRules(): array
    {
        return [
            'produits' => ['required', 'array', 'min:1', 'max:1000'],
            'produits.*' => ['required', 'array'],
            // The product is named by `produits.id` (the till embeds it), `id` or `produit_id`;
            // a negative id is a product created offline, refused by the sale with its name.
            'produits.*.produits' => ['nullable', 'array'],
            'produits.*.quantite' => ['required', Quantity::sold()],
            'produits.*.prix' => ['nullable', new Amount()],
            'produits.*.prix_vendu' => ['nullable', new Amount()],
            'produits.*.remise_unitaire' => ['nullable', new Amount()],
            'produits.*.surplus_unitaire' => ['nullable', new Amount()],
            // A pump session line reads its litres off the meter; a phone line names each unit's IMEI.
            'produits.*.sale_mode' => ['nullable', 'in:index,manual'],
            'produits.*.index_depart' => ['nullable', Quantity::counted()],
            'produits.*.index_fin' => ['nullable', Quantity::counted()],
            'produits.*.imeis' => ['nullable', 'array', 'max:1000'],
            'produits.*.imeis.*' => ['required', 'string', 'max:64'],
            'montant_total' => ['nullable', new Amount()],
            'date' => ['nullable', 'string', 'max:40', 'date'],
            'remise' => ['nullable', new Amount()],
            'surplus' => ['nullable', new Amount()],
            'client_nom' => ['nullable', 'string', 'max:255'],
            'client_numero' => ['nullable', 'string', 'max:50'],
            'adresse' => ['nullable', 'string', 'max:255'],
            'type_paiement' => ['nullable', 'in:contant,credit'],
            'moyen_paiement' => ['nullable', 'string', 'max:32'],
            'montant_recu' => ['nullable', new Amount()],
            'monnaie_rendue' => ['nullable', new Amount()],
            'montant_avance' => ['nullable', new Amount()],
            'is_proforma' => ['nullable', 'boolean'],
            'is_vetement_sale' => ['nullable', 'boolean'],
            'is_carburant_session' => ['nullable', 'boolean'],
            // Chosen by the counter at the first send, so a sale whose reply was lost is not recorded twice.
            'offline_id' => ['nullable', 'string', 'max:64'],
        ];
    }
}
