@extends('pdf.after-sale.layout', ['boutique' => $dossier['boutique']])
@php use App\Services\Pdf\FrenchFormat as F; @endphp

@section('situation')
    <div style="margin-top: 4px;">
        @if ($dossier['type_paiement'] === 'credit' && $dossier['montant_restant'] > 0)
            <span class="badge du">EN CRÉDIT</span>
        @else
            <span class="badge solde">RÉGLÉ</span>
        @endif
    </div>
@endsection

@section('content')
    @include('pdf.after-sale.sale')
    <table class="totaux" style="margin-top: 12px; width: 48%; margin-left: 52%;">
        <tr><td>Nombre d'articles :</td><td class="num">{{ count($dossier['detail_ventes']) }}</td></tr>
        <tr class="net"><td>Montant Vente :</td><td class="num">{{ F::fcfa($dossier['montant_total']) }}</td></tr>
    </table>
@endsection

@section('signature-gauche', 'Livré par (Cachet & Signature)')
@section('signature-droite', 'Reçu par le Client (Décharge)')
