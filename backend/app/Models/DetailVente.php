<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;

/** A sale line. */
class DetailVente extends Model
{
    use BelongsToBoutique;

    protected $fillable = [
        'vente_id', 'boutique_id', 'produit_id', 'quantite', 'prix_unitaire', 'prix_base', 'prix_achat', 'remise',
        'surplus', 'surplus_unitaire', 'montant', 'montant_total', 'montant_paye',
    ];

    protected $casts = [
        'vente_id' => 'integer',
        'boutique_id' => 'integer',
        'produit_id' => 'integer',
        'quantite' => 'float',
        'prix_unitaire' => 'float',
        'prix_base' => 'float',
        'prix_achat' => 'float',
        'remise' => 'float',
        'surplus' => 'float',
        'surplus_unitaire' => 'float',
        'montant' => 'float',
        'montant_total' => 'float',
        'montant_paye' => 'float',
    ];

    public function vente(): BelongsTo
    {
        return $this->belongsTo(Vente::class);
    }

    public function produit(): BelongsTo
    {
        return $this->belongsTo(Produit::class)->withTrashed();
    }
}
