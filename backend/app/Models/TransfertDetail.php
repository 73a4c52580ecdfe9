<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;

/** One product of a transfer (boutique_id is the sender's). */
class TransfertDetail extends Model
{
    use BelongsToBoutique;

    protected $fillable = ['transfert_id', 'boutique_id', 'produit_id', 'quantite', 'prix_achat', 'prix_vente'];

    protected $casts = [
        'transfert_id' => 'integer',
        'boutique_id' => 'integer',
        'produit_id' => 'integer',
        'quantite' => 'float',
        'prix_achat' => 'float',
        'prix_vente' => 'float',
    ];

    public function produit(): BelongsTo
    {
        return $this->belongsTo(Produit::class)->withTrashed();
    }
}
