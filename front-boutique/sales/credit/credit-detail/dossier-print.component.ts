import { DatePipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { SaleDossier } from '../credit.model';
import { DossierFigures } from './dossier';

/** The dossier laid out for an A4 page when the page itself is printed. */
@Component({
  selector: 'app-dossier-print',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [DatePipe],
  templateUrl: './dossier-print.component.html',
  styleUrl: './dossier-print.component.scss',
})
export class DossierPrintComponent {
  readonly dossier = input.required<SaleDossier>();
  readonly figures = input.required<DossierFigures>();
  readonly customer = input<string | null>(null);
  readonly openedAt = input.required<Date>();

  protected readonly n = formatDisplayNumber;
  protected readonly year = new Date().getFullYear();
  protected readonly later = computed(() => this.dossier().paiements_credit ?? []);
}
