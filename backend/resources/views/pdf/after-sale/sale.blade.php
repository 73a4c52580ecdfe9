{{-- The part of the proforma, delivery slip and credit statement that describes the sale. --}}
@php use App\Services\Pdf\FrenchFormat as F; @endphp
<table style="margin-top: 12px;">
    <tr>
        <td class="bloc" style="width: 50%;">
            <div class="titre-bloc">CLIENT / DESTINATAIRE</div>
            <div><strong>{{ $client ?: 'CLIENT DE PASSAGE' }}</strong></div>
            <div>Contact : {{ $dossier['client']['telephone'] ?: 'Non spécifié' }}</div>
            @if ($dossier['client']['adresse'])<div>Adresse : {{ $dossier['client']['adresse'] }}</div>@endif
        </td>
        <td style="width: 2%;"></td>
        <td class="bloc" style="width: 48%;">
            <div class="titre-bloc">DOSSIER</div>
            <div>Agent : {{ $dossier['user']['name'] ?? 'Caisse' }}</div>
            <div>Mode initial : {{ $dossier['type_paiement'] }}</div>
            <div>Devise : FCFA (Zone UEMOA)</div>
        </td>
    </tr>
</table>

<div class="section">1. Détail des articles</div>
<table class="lignes">
    <thead>
        <tr>
            <th>Désignation</th>
            <th class="num" style="width: 10%;">Qté</th>
            <th class="num" style="width: 18%;">Prix Unit.</th>
            <th class="num" style="width: 18%;">Total (FCFA)</th>
        </tr>
    </thead>
    <tbody>
        @foreach ($dossier['detail_ventes'] as $ligne)
            <tr>
                <td>
                    {{ $ligne['produit']['nom'] ?? 'Article' }}
                    <div class="detail">#{{ $ligne['produit']['reference'] ?? $ligne['produit_id'] }}</div>
                </td>
                <td class="num">{{ F::quantity($ligne['quantite']) }}</td>
                <td class="num">{{ F::fcfa($ligne['prix_unitaire']) }}</td>
                <td class="num">{{ F::fcfa($ligne['prix_unitaire'] * $ligne['quantite']) }}</td>
            </tr>
        @endforeach
    </tbody>
</table>
