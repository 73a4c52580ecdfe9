@php use App\Services\Pdf\FrenchFormat as F; @endphp
<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>{{ $titre }} {{ $numero }}</title>
<style>
    @page { margin: 16mm 14mm 18mm; }
    body { font-family: '{{ $fontFamily }}'; font-size: 9pt; color: #1f2937; }
    table { width: 100%; border-collapse: collapse; }
    .boutique { font-size: 15pt; font-weight: bold; color: #4338ca; }
    .description { color: #6b7280; font-weight: bold; text-transform: uppercase; font-size: 8pt; }
    .bandeau { background: #4338ca; color: #fff; font-weight: bold; font-size: 11pt; padding: 6px 10px; text-align: center; }
    .badge { display: inline-block; padding: 3px 8px; border-radius: 4px; font-weight: bold; font-size: 8pt; color: #fff; }
    .solde { background: #10b981; }
    .du { background: #dc2626; }
    .bloc { border: 1px solid #e5e7eb; border-radius: 4px; padding: 8px; vertical-align: top; }
    .titre-bloc { font-weight: bold; font-size: 8pt; color: #6b7280; margin-bottom: 4px; }
    .section { font-weight: bold; margin: 14px 0 4px; color: #4338ca; }
    .lignes th { background: #f3f4f6; text-align: left; padding: 6px; font-size: 8pt; border-bottom: 2px solid #4338ca; }
    .lignes td { padding: 6px; border-bottom: 1px solid #e5e7eb; }
    .num { text-align: right; white-space: nowrap; }
    .detail { font-size: 7pt; color: #6b7280; }
    .totaux td { padding: 4px 6px; }
    .net td { font-weight: bold; font-size: 11pt; border-top: 2px solid #4338ca; white-space: nowrap; }
    .mentions { font-size: 7.5pt; color: #4b5563; vertical-align: top; padding-right: 12px; }
    .signature { border: 1px dashed #9ca3af; height: 60px; padding: 6px; font-size: 8pt; color: #6b7280; vertical-align: top; }
    .pied { margin-top: 16px; text-align: center; font-size: 7.5pt; color: #6b7280; letter-spacing: 1px; }
</style>
</head>
<body>
<table>
    <tr>
        <td style="width: 58%; vertical-align: top;">
            <div class="boutique">{{ $boutique['nom'] ?: 'KORVEL COMMERCE' }}</div>
            <div class="description">{{ $boutique['description'] ?: 'Gestion Commerciale & Point de Vente' }}</div>
            @if ($boutique['adresse'])<div>{{ $boutique['adresse'] }}</div>@endif
            <div>Tél : {{ $boutique['telephone'] ?: '---' }} @if ($boutique['email'])| Email : {{ $boutique['email'] }}@endif</div>
            @if ($boutique['nif'] || $boutique['rccm'])
                <div>@if ($boutique['nif'])NIF : {{ $boutique['nif'] }} @endif @if ($boutique['rccm'])RCCM : {{ $boutique['rccm'] }}@endif</div>
            @endif
        </td>
        <td style="width: 42%; vertical-align: top;">
            <div class="bandeau">{{ $titre }}</div>
            <div style="margin-top: 6px;">RÉF : <strong>{{ $numero }}</strong></div>
            <div>Date d'émission : {{ F::dateTime($date) }}</div>
            @yield('situation')
        </td>
    </tr>
</table>

@yield('content')

<table style="margin-top: 18px;">
    <tr>
        <td class="signature" style="width: 48%;">@yield('signature-gauche', "Pour l'Établissement (Cachet)")</td>
        <td style="width: 4%;"></td>
        <td class="signature" style="width: 48%;">@yield('signature-droite', 'Pour le Client (Bon pour accord)')</td>
    </tr>
</table>

<div class="pied">DOCUMENT OFFICIEL KORVEL • ÉDITÉ LE {{ F::dateTime(now()) }}</div>
</body>
</html>
