@php
    use App\Services\Pdf\FrenchFormat as F;
    $couleur = is_string($boutique->couleur_principale) && preg_match('/^#[0-9a-fA-F]{3,8}$/', $boutique->couleur_principale) ? $boutique->couleur_principale : '#6b3afd';
    $devise = $boutique->devise ?: 'FCFA';
    $m = fn ($v) => F::amount((float) $v).' '.$devise;
@endphp
<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>Rapport journalier {{ $rapport->date }}</title>
<style>
    @page { margin: 14mm 12mm; }
    body { font-family: '{{ $fontFamily }}'; font-size: 9pt; color: #1f2937; }
    table { width: 100%; border-collapse: collapse; }
    .boutique { font-size: 16pt; font-weight: bold; color: {{ $couleur }}; }
    .bandeau { background: {{ $couleur }}; color: #fff; font-weight: bold; font-size: 12pt; padding: 6px 10px; text-align: center; }
    h2 { font-size: 10pt; margin: 16px 0 6px; padding-bottom: 3px; border-bottom: 2px solid {{ $couleur }}; text-transform: uppercase; }
    .lignes td, .lignes th { padding: 5px 6px; border-bottom: 1px solid #e5e7eb; text-align: left; }
    .lignes th { background: #f3f4f6; font-size: 8pt; }
    .num { text-align: right !important; white-space: nowrap; }
    .total td { font-weight: bold; border-top: 2px solid #9ca3af; }
    .badge { display: inline-block; padding: 3px 8px; border-radius: 4px; font-weight: bold; font-size: 8pt; color: #fff; }
    .cloture { background: #10b981; }
    .ouvert { background: #f59e0b; }
    .negatif { color: #dc2626; }
    .positif { color: #0284c7; }
    .pied { margin-top: 18px; text-align: center; font-size: 7.5pt; color: #6b7280; }
</style>
</head>
<body>
<table>
    <tr>
        <td style="width: 58%; vertical-align: top;">
            <div class="boutique">{{ $boutique->nom }}</div>
            <div>{{ $boutique->adresse }}</div>
            <div>Tél : {{ $boutique->telephone ?: '---' }}</div>
        </td>
        <td style="width: 42%; vertical-align: top;">
            <div class="bandeau">RAPPORT JOURNALIER</div>
            <div style="margin-top: 6px;">{{ $jour }}</div>
            <div style="margin-top: 4px;">
                @if ($rapport->isClosed())
                    <span class="badge cloture">CAISSE CLÔTURÉE</span>
                @else
                    <span class="badge ouvert">NON CLÔTURÉ</span>
                @endif
            </div>
        </td>
    </tr>
</table>

<h2>1. Chiffre d'affaires</h2>
<table class="lignes">
    <tr><td>Ventes ({{ $rapport->nombre_ventes }})</td><td class="num">{{ $m($rapport->total_ventes) }}</td></tr>
    <tr><td>dont espèces</td><td class="num">{{ $m($rapport->ventes_especes) }}</td></tr>
    <tr><td>dont Orange Money</td><td class="num">{{ $m($rapport->orange_money) }}</td></tr>
    <tr><td>dont Moov Money</td><td class="num">{{ $m($rapport->moov_money) }}</td></tr>
    <tr><td>dont Wave</td><td class="num">{{ $m($rapport->wave) }}</td></tr>
    <tr><td>dont carte / chèque / virement</td><td class="num">{{ $m($rapport->carte_bancaire) }}</td></tr>
    <tr><td>dont crédit client</td><td class="num">{{ $m($rapport->ventes_credit) }}</td></tr>
    <tr><td>Recouvrements de crédits en espèces</td><td class="num">{{ $m($rapport->recouvrements_especes) }}</td></tr>
</table>

<h2>2. Dépenses ({{ $rapport->nombre_depenses }})</h2>
@if ($depenses->isEmpty())
    <p>Aucune dépense enregistrée ce jour.</p>
@else
    <table class="lignes">
        <tr><th>Type</th><th>Bénéficiaire</th><th>Réf.</th><th>Règlement</th><th class="num">Montant</th></tr>
        @foreach ($depenses as $depense)
            <tr>
                <td>{{ mb_convert_case($depense->type, MB_CASE_TITLE) }}@if ($depense->description) — {{ $depense->description }}@endif</td>
                <td>{{ $depense->beneficiaire ?: 'Non spécifié' }}</td>
                <td>{{ $depense->reference_piece }}</td>
                <td>{{ $depense->mode_paiement === 'especes' ? 'Espèces' : ucfirst(str_replace('_', ' ', $depense->mode_paiement)) }}</td>
                <td class="num">{{ $m($depense->montant) }}</td>
            </tr>
        @endforeach
        <tr class="total"><td colspan="4">Total des dépenses</td><td class="num">{{ $m($rapport->total_depenses) }}</td></tr>
    </table>
@endif

<h2>3. Résultat</h2>
<table class="lignes">
    <tr><td>Chiffre d'affaires net</td><td class="num">{{ $m($rapport->total_ventes) }}</td></tr>
    <tr><td>Charges totales</td><td class="num">- {{ $m($rapport->total_depenses) }}</td></tr>
    <tr class="total"><td>Bénéfice net</td><td class="num {{ $rapport->benefice_net < 0 ? 'negatif' : '' }}">{{ $m($rapport->benefice_net) }}</td></tr>
</table>

@if ($cloture)
    <h2>4. Rapprochement de caisse</h2>
    <table class="lignes">
        <tr><td>Fond de caisse initial</td><td class="num">{{ $m($cloture->fond_de_caisse) }}</td></tr>
        <tr><td>Ventes en espèces</td><td class="num">+ {{ $m($cloture->ventes_especes) }}</td></tr>
        <tr><td>Recouvrements en espèces</td><td class="num">+ {{ $m($cloture->recouvrements_especes) }}</td></tr>
        <tr><td>Dépenses en espèces</td><td class="num">- {{ $m($cloture->depenses_especes) }}</td></tr>
        <tr class="total"><td>Solde théorique</td><td class="num">{{ $m($cloture->solde_theorique) }}</td></tr>
        <tr><td>Espèces comptées</td><td class="num">{{ $m($cloture->especes_physique) }}</td></tr>
        <tr class="total"><td>Écart de caisse</td>
            <td class="num {{ $cloture->ecart_caisse < 0 ? 'negatif' : ($cloture->ecart_caisse > 0 ? 'positif' : '') }}">{{ $cloture->ecart_caisse > 0 ? '+' : '' }}{{ $m($cloture->ecart_caisse) }}</td></tr>
    </table>

    <h2>Billetage</h2>
    <table class="lignes">
        <tr><th>Coupure</th><th class="num">Quantité</th><th class="num">Montant</th></tr>
        @foreach (App\Services\Cash\Denominations::LABELS as $cle => $libelle)
            @if (($billetage[$cle] ?? 0) > 0)
                <tr><td>{{ $libelle }}</td><td class="num">{{ $billetage[$cle] }}</td><td class="num">{{ $m($billetage[$cle] * $valeurs[$cle]) }}</td></tr>
            @endif
        @endforeach
        <tr class="total"><td colspan="2">Total espèces physiques</td><td class="num">{{ $m($cloture->especes_physique) }}</td></tr>
    </table>
    <p>Clôturé par {{ $cloture->user?->name ?? '---' }} le {{ F::dateTime($cloture->created_at) }}.@if ($cloture->notes) Remarques : {{ $cloture->notes }}@endif</p>
@endif

<div class="pied">Korvel Vezav • Rapport généré le {{ F::dateTime(now()) }}</div>
</body>
</html>
