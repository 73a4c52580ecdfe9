<?php

namespace App\Models;

use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Eloquent\Relations\BelongsTo;
use Illuminate\Database\Eloquent\Relations\HasMany;

class Boutique extends Model
{
    /** Document texts and style given to a boutique created without them. */
    public const DEFAULTS = [
        'description_facture' => 'Commerce Général & Vente au détail',
        'description_bordereau' => 'BORDEREAU COMMERCIAL',
        'description_recu' => 'REÇU DE PAIEMENT',
        'footer_facture' => 'Aucun échange ne sera accepté sans ce ticket de caisse original.',
        'footer_bordereau' => "Ce document est la propriété de l'établissement jusqu'au règlement intégral.",
        'footer_recu' => 'Merci pour votre confiance. Ce reçu fait foi de paiement.',
        'couleur_principale' => '#6b3afd',
        'couleur_secondaire' => '#10b981',
        'devise' => 'FCFA',
        'format_facture' => 'A4',
        'indicatif_pays' => '223',
    ];

    protected $fillable = [
        'owner_id', 'nature_id', 'nom', 'is_parent', 'is_active', 'adresse', 'telephone', 'email', 'logo', 'nif', 'rccm',
        'description_facture', 'description_bordereau', 'description_recu',
        'footer_facture', 'footer_bordereau', 'footer_recu',
        'couleur_principale', 'couleur_secondaire', 'devise', 'format_facture', 'indicatif_pays',
    ];

    protected $casts = [
        'owner_id' => 'integer',
        'nature_id' => 'integer',
        'is_parent' => 'boolean',
        'is_active' => 'boolean',
    ];

    public function owner(): BelongsTo
    {
        return $this->belongsTo(User::class, 'owner_id');
    }

    public function nature(): BelongsTo
    {
        return $this->belongsTo(Nature::class);
    }

    public function users(): HasMany
    {
        return $this->hasMany(User::class);
    }

    public function stocks(): HasMany
    {
        return $this->hasMany(Stock::class);
    }
}
