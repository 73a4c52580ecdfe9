@php
    use App\Services\Pdf\FrenchFormat as F;
    $hex = fn ($c, $d) => is_string($c) && preg_match('/^#[0-9a-fA-F]{3,8}$/', $c) ? $c : $d;
    $principale = $hex($facture['couleurPrincipale'], '#6b3afd');
    $secondaire = $hex($facture['couleurSecondaire'], '#d97706');
    $restant = (float) $facture['montant_restant'];
@endphp
<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>Facture {{ $facture['numeroFacture'] }}</title>
<style>
    @page { margin: 14mm 12mm; }
    body { font-family: '{{ $fontFamily }}'; font-size: 9pt; color: #1f2937; }
    table { width: 100%; border-collapse: collapse; }
    .boutique { font-size: 16pt; font-weight: bold; color: {{ $principale }}; }
    .description { color: {{ $secondaire }}; font-weight: bold; text-transform: uppercase; font-size: 8pt; }
    .bandeau { background: {{ $principale }}; color: #fff; font-weight: bold; font-size: 12pt; padding: 6px 10px; text-align: center; }
    .badge { display: inline-block; padding: 3px 8px; border-radius: 4px; font-weight: bold; font-size: 8pt; color: #fff; }
    .paye { background: #10b981; }
    .credit { background: #dc2626; }
    .bloc { border: 1px solid #e5e7eb; border-radius: 4px; padding: 8px; vertical-align: top; }
    .titre-bloc { font-weight: bold; font-size: 8pt; color: #6b7280; margin-bottom: 4px; }
    .lignes th { background: #f3f4f6; text-align: left; padding: 6px; font-size: 8pt; border-bottom: 2px solid {{ $principale }}; }
    .lignes td { padding: 6px; border-bottom: 1px solid #e5e7eb; }
    .num { text-align: right; white-space: nowrap; }
    .detail { font-size: 7pt; color: #6b7280; }
    .totaux td { padding: 4px 6px; }
    .net td { font-weight: bold; font-size: 11pt; border-top: 2px solid {{ $principale }}; }
    .du td { color: #dc2626; }
    .mentions { font-size: 7.5pt; color: #4b5563; vertical-align: top; padding-right: 12px; }
    .signature { border: 1px dashed #9ca3af; height: 60px; padding: 6px; font-size: 8pt; color: #6b7280; vertical-align: top; }
    .pied { margin-top: 16px; text-align: center; font-size: 7.5pt; color: #6b7280; letter-spacing: 1px; }
</style>
</head>
<body>
<table>
    <tr>
        <td style="width: 58%; vertical-align: top;">
            <div class="boutique">{{ $facture['nomBoutique'] ?: 'Ma Boutique' }}</div>
            <div class="description">{{ $facture['descriptionFacture'] ?: 'Gestion Commerciale & Comptabilité' }}</div>
            <div>{{ $facture['adresseBoutique'] ?: '-----' }}</div>
            <div>Tél : {{ $facture['telephoneBoutique'] ?: '-----' }} | Zone UEMOA (FCFA)</div>
            @if ($facture['nifBoutique'] || $facture['rccmBoutique'])
                <div>@if ($facture['nifBoutique'])NIF : {{ $facture['nifBoutique'] }} @endif @if ($facture['rccmBoutique'])RCCM : {{ $facture['rccmBoutique'] }}@endif</div>
            @endif
        </td>
        <td style="width: 42%; vertical-align: top;">
            <div class="bandeau">FACTURE COMMERCIALE</div>
            <div style="margin-top: 6px;">N° : <strong>{{ $facture['numeroFacture'] }}</strong></div>
            <div>Date : {{ F::dateTime($date) }}</div>
            <div style="margin-top: 4px;">
                @if ($restant > 0)
                    <span class="badge credit">EN CRÉDIT (SOLDE DÛ)</span>
                @else
                    <span class="badge paye">PAYÉ / SOLDÉ</span>
                @endif
            </div>
        </td>
    </tr>
</table>

<table style="margin-top: 12px;">
    <tr>
        <td class="bloc" style="width: 50%;">
            <div class="titre-bloc">FACTURÉ À (CLIENT)</div>
            <div><strong>{{ $facture['nomClient'] ?: 'CLIENT DE PASSAGE' }}</strong></div>
            <div>Contact : {{ $facture['numeroClient'] ?: 'Non spécifié' }}</div>
            @if ($facture['adresseClient'])
                <div>Adresse : {{ $facture['adresseClient'] }}</div>
            @endif
        </td>
        <td style="width: 2%;"></td>
        <td class="bloc" style="width: 48%;">
            <div class="titre-bloc">MODALITÉS DE RÈGLEMENT</div>
            <div>Moyen de paiement : <strong>{{ $paiement }}</strong></div>
            @if ($facture['montant_recu'] > 0)
                <div>Montant reçu : {{ F::fcfa($facture['montant_recu']) }}</div>
            @endif
            @if ($facture['monnaie_rendue'] > 0)
                <div>Monnaie rendue : {{ F::fcfa($facture['monnaie_rendue']) }}</div>
            @endif
            <div>Devise : FCFA (Zone UEMOA)</div>
            <div>Caissier(e) : {{ $facture['nomCaissier'] ?: 'Caissier' }}</div>
        </td>
    </tr>
</table>

<table class="lignes" style="margin-top: 12px;">
    <thead>
        <tr>
            <th style="width: 6%;">N°</th>
            <th>Désignation de l'article</th>
            <th class="num" style="width: 10%;">Quantité</th>
            <th class="num" style="width: 17%;">Prix Unitaire</th>
            <th class="num" style="width: 18%;">Total (FCFA)</th>
        </tr>
    </thead>
    <tbody>
        @foreach ($facture['produitAchat'] as $i => $ligne)
            <tr>
                <td>#{{ $i + 1 }}</td>
                <td>
                    {{ $ligne['nomProduit'] }}
                    @if ($ligne['surplus'] > 0 && $ligne['quantite'] > 0)
                        <div class="detail">(Prix base : {{ F::amount($ligne['prixBase']) }} + Surplus : {{ F::amount($ligne['surplus'] / $ligne['quantite']) }} F/u)</div>
                    @endif
                </td>
                <td class="num">{{ F::quantity($ligne['quantite']) }}</td>
                <td class="num">{{ F::fcfa($ligne['prixUnitaire']) }}</td>
                <td class="num">{{ F::fcfa($ligne['montant']) }}</td>
            </tr>
        @endforeach
    </tbody>
</table>

<table style="margin-top: 12px;">
    <tr>
        <td class="mentions" style="width: 52%;">
            <strong>Mentions Légales &amp; Conditions de Vente :</strong><br>
            Les articles vendus ne sont ni repris ni échangés après 48h. Propriété des biens réservée jusqu'au complet
            encaissement conformément aux dispositions commerciales en vigueur.<br><br>
            Régime fiscal : Exonération de TVA pour commerce de détail / Zone UEMOA.
        </td>
        <td style="width: 48%;">
            <table class="totaux">
                <tr><td>Sous-Total Brut :</td><td class="num">{{ F::fcfa($brut) }}</td></tr>
                @if ($facture['surplus'] > 0)
                    <tr><td>Surplus / Majoration (+) :</td><td class="num">+ {{ F::fcfa($facture['surplus']) }}</td></tr>
                @endif
                @if ($facture['montant_remis'] > 0)
                    <tr><td>Remise Commerciale (-) :</td><td class="num">- {{ F::fcfa($facture['montant_remis']) }}</td></tr>
                @endif
                <tr><td>Montant Net Vente :</td><td class="num">{{ F::fcfa($facture['montant_total']) }}</td></tr>
                @if ($facture['montant_avance'] > 0)
                    <tr><td>Avance Initiale Payée (-) :</td><td class="num">- {{ F::fcfa($facture['montant_avance']) }}</td></tr>
                @endif
                @if ($restant > 0)
                    <tr><td>Total Réglé :</td><td class="num">{{ F::fcfa($facture['montant_total'] - $restant) }}</td></tr>
                    <tr class="net du"><td>Reste à Payer (Solde Dû)</td><td class="num">{{ F::fcfa($restant) }}</td></tr>
                @else
                    <tr class="net"><td>Net Encaissé (Comptant)</td><td class="num">{{ F::fcfa($facture['montant_total']) }}</td></tr>
                @endif
            </table>
        </td>
    </tr>
</table>

<table style="margin-top: 18px;">
    <tr>
        <td class="signature" style="width: 48%;">Pour la Boutique (Cachet &amp; Signature)</td>
        <td style="width: 4%;"></td>
        <td class="signature" style="width: 48%;">Pour le Client (Bon pour accord &amp; Réception)</td>
    </tr>
</table>

<div class="pied">DOCUMENT OFFICIEL KORVEL • MERCI DE VOTRE CONFIANCE</div>
</body>
</html>
