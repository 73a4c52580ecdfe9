import { ChangeDetectionStrategy, Component, computed, input, output } from '@angular/core';
import { formatFrench } from '../../../core/format/display-number';
import { SaleRecord } from '../sale.model';
import { frenchFullDate, grossOf } from './journal';

/** One sale as loaded by the journal: customer, seller, lines and totals. */
@Component({
  selector: 'app-sale-details-dialog',
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <div class="kv-modal-overlay" (click)="closed.emit()">
      <div class="kv-modal kv-details" role="dialog" (click)="$event.stopPropagation()">
        @let s = sale();
        <div class="kv-card-head">
          <div>
            <h3>Vente #{{ s.id }} <span class="kv-badge" [class.success]="s.statut === 'payee'" [class.warning]="s.statut !== 'payee'">{{ s.statut || 'VALIDÉ' }}</span></h3>
            <p class="kv-muted">{{ date() }}</p>
          </div>
          <button type="button" class="kv-icon-btn" title="Fermer" (click)="closed.emit()"><i class="bi bi-x-lg"></i></button>
        </div>
        <div class="kv-two">
          <div class="kv-box">
            <small class="kv-muted">Client</small>
            <strong>{{ s.client?.nom || s.client_nom || 'Client Anonyme' }}</strong>
            <span>{{ s.client?.telephone || 'Pas de numéro' }}</span>
          </div>
          <div class="kv-box">
            <small class="kv-muted">Vendeur & Règlement</small>
            <strong>{{ s.user?.name || 'Vendeur' }}</strong>
            <span> Mode : {{ s.moyen_paiement || s.type_paiement }}</span>
          </div>
        </div>
        <h4>Articles de la Vente</h4>
        <ul class="kv-lines">
          @for (l of s.detail_ventes ?? []; track $index) {
            <li>
              <span class="kv-initial">{{ (l.produit?.nom || '?').charAt(0) }}</span>
              <div class="kv-grow">
                <strong>{{ l.produit?.nom || 'Article' }}</strong>
                <div class="kv-muted">
                  {{ fr(l.quantite) }} x {{ fr(l.prix_unitaire) }} FCFA
                  @if ((l.surplus ?? 0) > 0) { <span> (+{{ fr(l.surplus) }} F surplus) </span> }
                  @if ((l.remise ?? 0) > 0) { <span> (-{{ fr(l.remise) }} F remise) </span> }
                </div>
              </div>
              <strong>{{ fr(l.prix_unitaire * l.quantite - (l.remise ?? 0)) }} FCFA</strong>
            </li>
          }
        </ul>
        <div class="kv-foot">
          <div>Total Brut : <strong>{{ fr(gross()) }} FCFA</strong></div>
          @if ((s.surplus ?? 0) > 0) { <div>Surplus Total : <strong>{{ fr(s.surplus) }} FCFA</strong></div> }
          @if ((s.remise ?? 0) > 0) { <div>Réduction Globale : <strong>{{ fr(s.remise) }} FCFA</strong></div> }
          <div class="kv-net">Net Encaissé / Dû <strong>{{ fr(s.montant_total) }} FCFA</strong></div>
        </div>
      </div>
    </div>
  `,
  styleUrl: './sale-details-dialog.component.scss',
})
export class SaleDetailsDialogComponent {
  readonly sale = input.required<SaleRecord>();
  readonly closed = output<void>();

  protected readonly fr = formatFrench;
  protected readonly date = computed(() => frenchFullDate(this.sale().date_vente ?? this.sale().created_at));
  protected readonly gross = computed(() => grossOf(this.sale()));
}
