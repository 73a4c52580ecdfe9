<?php

namespace App\Models;

use App\Models\Concerns\BelongsToBoutique;
use Illuminate\Database\Eloquent\Builder;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;
use Illuminate\Database\Eloquent\Relations\HasMany;
use Illuminate\Database\Eloquent\Relations\HasOne;

/** A sale or a proforma (is_proforma). */
class Vente extends Model
{
    use BelongsToBoutique;

    public const STATUT_PAYEE = 'payee';
    public const STATUT_CREDIT = 'credit';
    public const STATUT_PROFORMA = 'proforma';
    public const STATUT_ANNULEE = 'annulee';

    protected $fillable = [
        'boutique_id', 'user_id', 'client_id', 'client_nom', 'client_numero', 'adresse', 'date_vente', 'date_echeance',
        'montant_total', 'remise', 'surplus', 'montant_avance', 'montant_restant', 'montant_recu', 'monnaie_rendue',
        'type_paiement', 'moyen_paiement', 'statut', 'is_proforma', 'proforma_id', 'offline_id',
    ];

    protected $casts = [
        'boutique_id' => 'integer',
        'user_id' => 'integer',
        'client_id' => 'integer',
        'date_vente' => 'datetime',
        'date_echeance' => 'date',
        'montant_total' => 'float',
        'remise' => 'float',
        'surplus' => 'float',
        'montant_avance' => 'float',
        'montant_restant' => 'float',
        'montant_recu' => 'float',
        'monnaie_rendue' => 'float',
        'is_proforma' => 'boolean',
    ];

    public function user(): BelongsTo
    {
        return $this->belongsTo(User::class);
    }

    public function client(): BelongsTo
    {
        return $this->belongsTo(Client::class)->withTrashed();
    }

    public function detailVentes(): HasMany
    {
        return $this->hasMany(DetailVente::class);
    }

    public function facture(): HasOne
    {
        return $this->hasOne(Facture::class);
    }

    /** Real sales that still count: not proformas, not cancelled. */
    public function scopeEffective(Builder $query): Builder
    {
        return $query->where('is_proforma', false)->where('statut', '!=', self::STATUT_ANNULEE);
    }

    /** Sales on which the customer still owes something. */
    public function scopeOutstanding(Builder $query): Builder
    {
        return $query->effective()->where('montant_restant', '>', 0);
    }
}
