<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\HasMany;
use Illuminate\Database\Eloquent\SoftDeletes;

class Categorie extends Model
{
    use BelongsToBoutique;
    use SoftDeletes;

    protected $table = 'categories';

    protected $fillable = ['boutique_id', 'nom', 'description', 'offline_id'];

    protected $casts = ['boutique_id' => 'integer'];

    public function produits(): HasMany
    {
        return $this->hasMany(Produit::class);
    }
}
