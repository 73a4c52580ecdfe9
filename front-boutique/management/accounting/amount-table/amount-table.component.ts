import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

export interface AmountRow {
  numero: string;
  libelle: string;
  montant: number;
}

/** One table of a statement: account, title and amount, with its total when asked and its empty text. */
@Component({
  selector: 'app-books-amount-table',
  imports: [DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <div class="kv-table-card">
      <h3 class="kv-section-title">{{ title() }}</h3>
      <table class="kv-table">
        <thead>
          <tr>
            <th>Compte</th>
            <th>Intitulé</th>
            <th class="kv-num">{{ amountLabel() }}</th>
          </tr>
        </thead>
        <tbody>
          @for (r of rows(); track r.numero) {
            <tr>
              <td>{{ r.numero }}</td>
              <td>{{ r.libelle }}</td>
              <td class="kv-num">{{ r.montant | number: '1.0-0' }}</td>
            </tr>
          } @empty {
            <tr>
              <td colspan="3" class="kv-empty kv-muted">{{ empty() }}</td>
            </tr>
          }
        </tbody>
        @if (showTotal() && rows().length) {
          <tfoot>
            <tr>
              <td colspan="2">Total</td>
              <td class="kv-num">{{ total() | number: '1.0-0' }}</td>
            </tr>
          </tfoot>
        }
      </table>
    </div>
  `,
  styleUrl: '../statement.scss',
})
export class AmountTableComponent {
  readonly title = input.required<string>();
  readonly rows = input<AmountRow[]>([]);
  readonly empty = input.required<string>();
  readonly amountLabel = input('Montant (FCFA)');
  readonly showTotal = input(false);
  protected readonly total = computed(() => this.rows().reduce((s, r) => s + r.montant, 0));
}
