@extends('pdf.after-sale.layout', [
    'boutique' => ($transfert['boutique_source'] ?? []) + ['description' => null, 'email' => null, 'nif' => null, 'rccm' => null],
    'titre' => 'BORDEREAU DE TRANSFERT',
    'numero' => $transfert['numero_transfert'],
])
@php
    use App\Services\Pdf\FrenchFormat as F;
    $source = $transfert['boutique_source'] ?? [];
    $dest = $transfert['boutique_dest'] ?? [];
@endphp

@section('situation')
    <div style="margin-top: 4px;">Statut : Validé &amp; Exécuté</div>
@endsection

@section('content')
    <table style="margin-top: 12px;">
        <tr>
            <td class="bloc" style="width: 50%;">
                <div class="titre-bloc">BOUTIQUE SOURCE (EXPÉDITEUR)</div>
                <div><strong>{{ $source['nom'] ?? 'Boutique Principale' }}</strong></div>
                <div>{{ $source['adresse'] ?? 'Non spécifié' }}</div>
                <div>Tel : {{ $source['telephone'] ?? '—' }}</div>
                <div>Émis par : {{ $transfert['auteur']['name'] ?? 'Administrateur' }}</div>
            </td>
            <td style="width: 2%;"></td>
            <td class="bloc" style="width: 48%;">
                <div class="titre-bloc">BOUTIQUE CIBLE (DESTINATAIRE)</div>
                <div><strong>{{ $dest['nom'] ?? 'Boutique Cible' }}</strong></div>
                <div>{{ $dest['adresse'] ?? 'Non spécifié' }}</div>
                <div>Tel : {{ $dest['telephone'] ?? '—' }}</div>
            </td>
        </tr>
    </table>

    <table class="lignes" style="margin-top: 12px;">
        <thead>
            <tr>
                <th style="width: 6%;">#</th>
                <th>Désignation de l'Article</th>
                <th>Référence</th>
                <th class="num">Quantité</th>
                @if ($financier)<th class="num">Prix Achat</th>@endif
                <th class="num">Prix Public</th>
                @if ($financier)<th class="num">Total Valorisation</th>@endif
            </tr>
        </thead>
        <tbody>
            @foreach ($transfert['details'] as $i => $ligne)
                <tr>
                    <td>{{ $i + 1 }}</td>
                    <td>{{ $ligne['produit']['nom'] ?? 'Article #'.$ligne['produit_id'] }}</td>
                    <td>{{ $ligne['produit']['reference'] ?? '—' }}</td>
                    <td class="num">{{ F::quantity($ligne['quantite']) }}</td>
                    @if ($financier)<td class="num">{{ F::amount($ligne['prix_achat']) }} F</td>@endif
                    <td class="num">{{ F::amount($ligne['prix_vente']) }} F</td>
                    @if ($financier)<td class="num">{{ F::amount($ligne['prix_achat'] * $ligne['quantite']) }} F</td>@endif
                </tr>
            @endforeach
        </tbody>
    </table>

    <table class="totaux" style="margin-top: 12px;">
        @if ($transfert['note'])<tr><td colspan="2">Instructions / Note : {{ $transfert['note'] }}</td></tr>@endif
        <tr><td>Total Références :</td><td class="num">{{ count($transfert['details']) }}</td></tr>
        <tr><td>Total Articles :</td><td class="num">{{ F::quantity($transfert['total_quantite']) }} unités</td></tr>
        @if ($financier)<tr class="net"><td>Valeur Globale :</td><td class="num">{{ F::fcfa($transfert['valeur_totale']) }}</td></tr>@endif
    </table>
@endsection

@section('signature-gauche', "Visa / Signature Expéditeur — Date & Heure d'envoi")
@section('signature-droite', 'Visa / Signature Réceptionnaire — Date & Heure de réception avec vérification du colis')
