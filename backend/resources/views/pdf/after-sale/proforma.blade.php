@extends('pdf.after-sale.layout', ['boutique' => $dossier['boutique']])
@php use App\Services\Pdf\FrenchFormat as F; @endphp

@section('content')
    @include('pdf.after-sale.sale')
    <table style="margin-top: 12px;">
        <tr>
            <td class="mentions" style="width: 52%;">
                <strong>Validité :</strong> ce devis ne réserve aucun article en stock ; les prix sont donnés sous
                réserve de disponibilité au moment de la commande.
            </td>
            <td style="width: 48%;">
                <table class="totaux">
                    <tr><td>Sous-Total Brut :</td><td class="num">{{ F::fcfa($brut) }}</td></tr>
                    @if ($dossier['remise'] > 0)
                        <tr><td>Remise Commerciale (-) :</td><td class="num">- {{ F::fcfa($dossier['remise']) }}</td></tr>
                    @endif
                    <tr class="net"><td>NET À PAYER :</td><td class="num">{{ F::fcfa($dossier['montant_total']) }}</td></tr>
                </table>
            </td>
        </tr>
    </table>
@endsection
