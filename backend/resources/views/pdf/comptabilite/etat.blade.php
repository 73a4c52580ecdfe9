@php
    use App\Services\Pdf\FrenchFormat as F;
    $cell = fn ($v) => is_int($v) || is_float($v) ? ($v == 0 ? '-' : F::amount((float) $v)) : $v;
@endphp
<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>{{ $titre }}</title>
<style>
    @page { margin: 14mm 12mm; }
    body { font-family: '{{ $fontFamily }}'; font-size: 8.5pt; color: #1f2937; }
    table { width: 100%; border-collapse: collapse; }
    .boutique { font-size: 14pt; font-weight: bold; color: #4338ca; }
    .bandeau { background: #4338ca; color: #fff; font-weight: bold; font-size: 11pt; padding: 6px 10px; text-align: center; }
    h2 { font-size: 9.5pt; margin: 14px 0 4px; padding-bottom: 3px; border-bottom: 2px solid #4338ca; }
    .lignes th { background: #f3f4f6; text-align: left; padding: 5px; font-size: 7.5pt; }
    .lignes td { padding: 4px 5px; border-bottom: 1px solid #e5e7eb; }
    .num { text-align: right !important; white-space: nowrap; }
    .total td { font-weight: bold; border-top: 2px solid #9ca3af; }
    .resume td { padding: 4px 6px; font-weight: bold; }
    .vide { color: #6b7280; font-style: italic; padding: 6px; }
    .pied { margin-top: 16px; text-align: center; font-size: 7.5pt; color: #6b7280; }
</style>
</head>
<body>
<table>
    <tr>
        <td style="width: 55%; vertical-align: top;">
            <div class="boutique">{{ $boutique->nom ?: 'Ma Boutique' }}</div>
            <div>{{ $boutique->adresse }}</div>
            <div>Tél : {{ $boutique->telephone ?: '---' }}</div>
        </td>
        <td style="width: 45%; vertical-align: top;">
            <div class="bandeau">{{ $titre }}</div>
            <div style="margin-top: 6px;">{{ $exercice }}</div>
            <div>{{ $periode }}</div>
        </td>
    </tr>
</table>
@if ($resume)
    <table class="resume" style="margin-top: 10px;">
        @foreach ($resume as $libelle => $valeur)
            <tr><td>{{ $libelle }}</td><td class="num">{{ is_string($valeur) ? $valeur : F::fcfa((float) $valeur) }}</td></tr>
        @endforeach
    </table>
@endif
@foreach ($sections as $section)
    @if (!empty($section['titre']))<h2>{{ $section['titre'] }}</h2>@endif
    <table class="lignes">
        <thead><tr>
            @foreach ($section['colonnes'] as $i => $colonne)<th @class(['num' => in_array($i, $section['nums'] ?? [], true)])>{{ $colonne }}</th>@endforeach
        </tr></thead>
        <tbody>
            @forelse ($section['lignes'] as $ligne)
                <tr>@foreach ($ligne as $v)<td @class(['num' => is_int($v) || is_float($v)])>{{ $cell($v) }}</td>@endforeach</tr>
            @empty
                <tr><td class="vide" colspan="{{ count($section['colonnes']) }}">{{ $section['vide'] ?? 'Aucune ligne sur cette période.' }}</td></tr>
            @endforelse
            @if (!empty($section['total']))
                <tr class="total">@foreach ($section['total'] as $v)<td @class(['num' => is_int($v) || is_float($v)])>{{ $cell($v) }}</td>@endforeach</tr>
            @endif
        </tbody>
    </table>
@endforeach
<div class="pied">{{ $boutique->nom ?: 'Ma Boutique' }} — Document généré le {{ F::dateTime($date) }}</div>
</body>
</html>
