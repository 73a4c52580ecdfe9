<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\HasMany;
use Illuminate\Database\Eloquent\SoftDeletes;

class Client extends Model
{
    use BelongsToBoutique;
    use SoftDeletes;

    protected $fillable = [
        'boutique_id', 'nom', 'telephone', 'email', 'adresse', 'plafond_credit', 'nif', 'rccm', 'notes', 'points_fidelite',
    ];

    protected $casts = [
        'boutique_id' => 'integer',
        'plafond_credit' => 'float',
        'points_fidelite' => 'integer',
    ];

    public function ventes(): HasMany
    {
        return $this->hasMany(Vente::class);
    }
}
