@extends('pdf.after-sale.layout', ['boutique' => $dossier['boutique']])
@php
    use App\Services\Pdf\FrenchFormat as F;
    $verse = array_sum(array_column($dossier['paiements_credit'], 'montant'));
@endphp

@section('situation')
    <div style="margin-top: 4px;">Situation :
        @if ($dossier['montant_restant'] <= 0)
            <span class="badge solde">INTÉGRALEMENT SOLDÉ</span>
        @else
            <span class="badge du">SOLDE EN COURS</span>
        @endif
    </div>
@endsection

@section('content')
    @include('pdf.after-sale.sale')
    @if ($dossier['montant_avance'] > 0 || count($dossier['paiements_credit']) > 0)
        <div class="section">2. Relevé des versements encaissés</div>
        <table class="lignes">
            <thead>
                <tr><th>Date</th><th>Type / Mode</th><th>Quittance / Notes</th><th class="num">Montant Encaissé</th></tr>
            </thead>
            <tbody>
                @if ($dossier['montant_avance'] > 0)
                    <tr>
                        <td>{{ F::dateTime($date) }}</td>
                        <td>AVANCE INITIALE (À LA VENTE)</td>
                        <td>Acompte à la création de la vente</td>
                        <td class="num">+ {{ F::fcfa($dossier['montant_avance']) }}</td>
                    </tr>
                @endif
                @foreach ($dossier['paiements_credit'] as $paiement)
                    <tr>
                        <td>{{ \Illuminate\Support\Carbon::parse($paiement['date_paiement'])->format('d/m/Y') }}</td>
                        <td>{{ $paiement['mode_paiement'] }}</td>
                        <td>Reçu #{{ $paiement['id'] }} — {{ $paiement['notes'] ?: 'Versement complémentaire' }}</td>
                        <td class="num">+ {{ F::fcfa($paiement['montant']) }}</td>
                    </tr>
                @endforeach
            </tbody>
        </table>
    @endif
    <table style="margin-top: 12px;">
        <tr>
            <td class="mentions" style="width: 52%;">
                <strong>Engagement &amp; Réserve de propriété :</strong><br>
                Les marchandises restent la propriété de l'établissement jusqu'au paiement intégral du solde restant dû.
                Tout défaut de paiement pourra donner lieu à des poursuites légales selon les dispositions de l'OHADA.
            </td>
            <td style="width: 48%;">
                <table class="totaux">
                    <tr><td>Montant Total Facture :</td><td class="num">{{ F::fcfa($dossier['montant_total']) }}</td></tr>
                    @if ($dossier['montant_avance'] > 0)
                        <tr><td>Avance Initiale Payée (-) :</td><td class="num">- {{ F::fcfa($dossier['montant_avance']) }}</td></tr>
                    @endif
                    @if ($verse > 0)
                        <tr><td>Versements Ultérieurs (-) :</td><td class="num">- {{ F::fcfa($verse) }}</td></tr>
                    @endif
                    <tr><td>Total Déjà Réglé :</td><td class="num">{{ F::fcfa($dossier['montant_total'] - $dossier['montant_restant']) }}</td></tr>
                    <tr class="net"><td>RESTE À PAYER (SOLDE DÛ) :</td><td class="num">{{ F::fcfa(max(0, $dossier['montant_restant'])) }}</td></tr>
                </table>
            </td>
        </tr>
    </table>
@endsection
