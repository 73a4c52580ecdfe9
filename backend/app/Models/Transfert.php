<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Builder;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;
use Illuminate\Database\Eloquent\Relations\HasMany;

/** Stock sent by boutique_id (the sender) to boutique_dest_id. */
class Transfert extends Model
{
    use BelongsToBoutique;

    protected $fillable = [
        'boutique_id', 'boutique_dest_id', 'user_id', 'numero_transfert', 'date_transfert', 'note',
        'total_articles', 'total_quantite', 'valeur_totale',
    ];

    protected $casts = [
        'boutique_id' => 'integer',
        'boutique_dest_id' => 'integer',
        'user_id' => 'integer',
        'date_transfert' => 'datetime',
        'total_articles' => 'integer',
        'total_quantite' => 'float',
        'valeur_totale' => 'float',
    ];

    /** Transfers sent or received by the boutique. */
    public function scopeConcerning(Builder $query, Boutique $boutique): Builder
    {
        return $query->where(fn (Builder $q) => $q->where('boutique_id', $boutique->id)->orWhere('boutique_dest_id', $boutique->id));
    }

    public function source(): BelongsTo
    {
        return $this->belongsTo(Boutique::class, 'boutique_id');
    }

    public function destination(): BelongsTo
    {
        return $this->belongsTo(Boutique::class, 'boutique_dest_id');
    }

    public function user(): BelongsTo
    {
        return $this->belongsTo(User::class);
    }

    public function details(): HasMany
    {
        return $this->hasMany(TransfertDetail::class);
    }

    /** "TRF-<year>-<id on five digits>", the slip number both boutiques see. */
    public static function numberFor(self $transfert): string
    {
        return sprintf('TRF-%s-%05d', $transfert->date_transfert->format('Y'), $transfert->id);
    }
}
