import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { formatDay } from '../../../core/format/display-date';
import { reference } from '../turnover';
import { InventoryRow, InventoryStats } from '../turnover.model';

const FLOWS: Record<string, string> = {
  all: 'Tous les flux',
  ajout: 'Entrées uniquement',
  retrait: 'Sorties uniquement',
};

/** The audit report the stock journal prints: rendered off screen, shown on paper only (A4 landscape). */
@Component({
  selector: 'app-inventory-print',
  imports: [DatePipe, DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <div class="kv-audit">
      <h1>Rapport d'Audit Journalier</h1>
      <h2>Journal d'Inventaire & Mouvements de Stock</h2>
      <p>
        <strong>{{ boutique() }}</strong> • Période: {{ debut() ? day(debut()) : 'Origine' }} au
        {{ fin() ? day(fin()) : 'Ce jour' }} • Filtre : {{ flows[flow()] }}
        @if (search()) {
          • Recherche : "{{ search() }}"
        }
      </p>
      @if (stats(); as s) {
        <div class="kv-audit-boxes">
          <div>
            Total Entrées<br /><strong>{{ s.totalEntrees | number: '1.0-3' }}</strong>
          </div>
          <div>
            Total Sorties<br /><strong>{{ s.totalSorties | number: '1.0-3' }}</strong>
          </div>
          <div>
            Valeur Entrante<br /><strong>{{ s.valeurAchatEntrante | number: '1.0-0' }} F</strong>
          </div>
          <div>
            Variation Nette<br /><strong
              >{{ s.valeurVenteSortante - s.valeurAchatEntrante | number: '1.0-0' }} F</strong
            >
          </div>
        </div>
      }
      <table>
        <thead>
          <tr>
            <th>Réf / Date</th>
            <th>Article</th>
            <th>Nature / Motif</th>
            <th>Qté</th>
            <th>Val. Unit</th>
            <th>Remise</th>
            <th>Impact</th>
          </tr>
        </thead>
        <tbody>
          @for (r of rows(); track $index) {
            <tr>
              <td>{{ refOf(r) }}</td>
              <td>
                {{ $any(r).produit?.nom || $any(r).description || $any(r).vente?.client?.nom || '' }}
              </td>
              <td>{{ $any(r).description || $any(r).mode_paiement || '' }}</td>
              <td>{{ $any(r).totalQuantite ?? $any(r).quantite ?? '' }}</td>
              <td>
                {{ $any(r).prix_vente || $any(r).prix_achat || 0 | number: '1.0-0' }}
              </td>
              <td>
                {{ $any(r).totalRemise ?? $any(r).remise ?? 0 | number: '1.0-0' }}
              </td>
              <td>
                {{ $any(r).impactNet ?? $any(r).montant ?? 0 | number: '1.0-0' }}
              </td>
            </tr>
          }
        </tbody>
      </table>
      <div class="kv-audit-sign">
        <div>Le Responsable Stock</div>
        <div>Visa Direction / Audit</div>
      </div>
      <p class="kv-audit-foot">
        Document d'audit officiel - {{ boutique() }} - Rapport généré le
        {{ now | date: 'dd/MM/yyyy HH:mm' }}
      </p>
    </div>
  `,
  styles: `
    .kv-audit {
      display: none;
    }
    @media print {
      @page {
        size: A4 landscape;
        margin: 0;
      }
      .kv-audit {
        display: block;
        padding: 10mm;
        font-size: 10pt;
      }
      table {
        width: 100%;
        border-collapse: collapse;
      }
      thead {
        display: table-header-group;
      }
      tr {
        break-inside: avoid;
      }
      th,
      td {
        border: 1px solid #ccc;
        padding: 3px 5px;
      }
      .kv-audit-boxes,
      .kv-audit-sign {
        display: flex;
        gap: 1rem;
        margin: 0.6rem 0;
      }
      .kv-audit-boxes div,
      .kv-audit-sign div {
        flex: 1;
        border: 1px solid #999;
        padding: 6px;
        min-height: 2rem;
      }
      .kv-audit-sign div {
        min-height: 5rem;
      }
    }
  `,
})
export class InventoryPrintComponent {
  readonly rows = input<InventoryRow[]>([]);
  readonly stats = input<InventoryStats | null>(null);
  readonly boutique = input('Ma Boutique');
  readonly debut = input('');
  readonly fin = input('');
  readonly flow = input('all');
  readonly search = input('');
  protected readonly flows = FLOWS;
  protected readonly day = formatDay;
  protected readonly now = new Date();

  protected refOf(r: InventoryRow): string {
    if ('isGroup' in r && r.isGroup) return reference(r.isReturn ? 'RET' : 'TRANS', r.vente_id);
    return 'type' in r && r.type === 'paiement' ? reference('PAY', r.id) : reference('MOV', (r as { id: number }).id);
  }
}
