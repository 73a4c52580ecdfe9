<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;

/** One change of a stock quantity (signed). */
class MouvementStock extends Model
{
    use BelongsToBoutique;

    protected $table = 'mouvements_stock';

    protected $fillable = [
        'boutique_id', 'produit_id', 'user_id', 'vente_id', 'type', 'quantite', 'stock_avant', 'stock_apres',
        'prix_achat', 'description', 'date',
    ];

    protected $casts = [
        'boutique_id' => 'integer',
        'produit_id' => 'integer',
        'user_id' => 'integer',
        'vente_id' => 'integer',
        'quantite' => 'float',
        'stock_avant' => 'float',
        'stock_apres' => 'float',
        'prix_achat' => 'float',
        'date' => 'datetime',
    ];

    public function produit(): BelongsTo
    {
        return $this->belongsTo(Produit::class)->withTrashed();
    }

    public function user(): BelongsTo
    {
        return $this->belongsTo(User::class);
    }
}
