<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;

class Stock extends Model
{
    use BelongsToBoutique;

    protected $fillable = [
        'produit_id', 'boutique_id', 'quantite', 'prix_vente', 'prix_achat', 'date_reapprovisionnement', 'description',
    ];

    protected $casts = [
        'produit_id' => 'integer',
        'boutique_id' => 'integer',
        'quantite' => 'float',
        'prix_vente' => 'float',
        'prix_achat' => 'float',
        'date_reapprovisionnement' => 'datetime',
    ];

    public function produit(): BelongsTo
    {
        return $this->belongsTo(Produit::class);
    }
}
