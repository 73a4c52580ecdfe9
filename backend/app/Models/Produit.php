<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;
use Illuminate\Database\Eloquent\Relations\HasMany;
use Illuminate\Database\Eloquent\SoftDeletes;

/**
 * A product, created in one boutique. Quantities and current prices per
 * boutique are in stocks; `stock` is usually loaded for the current boutique.
 */
class Produit extends Model
{
    use BelongsToBoutique;
    use SoftDeletes;

    protected $fillable = [
        'boutique_id', 'categorie_id', 'nom', 'reference', 'code_barre', 'description', 'image',
        'prix_vente', 'prix_detail', 'prix_master', 'prix_achat', 'quantite', 'config', 'offline_id',
    ];

    protected $casts = [
        'boutique_id' => 'integer',
        'categorie_id' => 'integer',
        'prix_vente' => 'float',
        'prix_detail' => 'float',
        'prix_master' => 'float',
        'prix_achat' => 'float',
        'quantite' => 'float',
        'config' => 'array',
    ];

    public function categorie(): BelongsTo
    {
        return $this->belongsTo(Categorie::class)->withTrashed();
    }

    public function stocks(): HasMany
    {
        return $this->hasMany(Stock::class);
    }

    public function inventaires(): HasMany
    {
        return $this->hasMany(MouvementStock::class);
    }
}
