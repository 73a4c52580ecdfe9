import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { DataService } from '../../../core/api/data.service';
import { exerciseLabel, periodLabel } from '../accounting';

/** The header a journal or statement carries on paper only: title, exercise line and boutique line. */
@Component({
  selector: 'app-books-print-header',
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <div class="kv-books-print">
      <h2>{{ title() }}</h2>
      <p>{{ system() }} • {{ exercise() }}</p>
      <p>
        Boutique : {{ boutique() }} •
        {{ printedOn() ? 'Imprimé le ' + now : 'Période : ' + period() }}
      </p>
    </div>
  `,
  styles: `
    .kv-books-print {
      display: none;
      margin-bottom: 1rem;
    }
    h2 {
      margin: 0 0 0.3rem;
    }
    p {
      margin: 0;
    }
    @media print {
      .kv-books-print {
        display: block;
      }
    }
  `,
})
export class BooksPrintHeaderComponent {
  private readonly data = inject(DataService);
  readonly title = input.required<string>();
  readonly system = input.required<string>();
  readonly debut = input<string>('');
  readonly fin = input<string>('');
  /** The journal prints when it was printed instead of the period. */
  readonly printedOn = input(false);

  protected readonly exercise = computed(() => exerciseLabel(this.debut(), this.fin()));
  protected readonly period = computed(() => periodLabel(this.debut(), this.fin()));
  protected readonly boutique = computed(() => this.data.getCurrentBoutique().nom || 'Ma Boutique');
  protected readonly now = new Date().toLocaleString('fr-FR', {
    dateStyle: 'short',
    timeStyle: 'short',
  });
}
