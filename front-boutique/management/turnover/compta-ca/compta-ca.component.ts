import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { finalize } from 'rxjs';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { formatDay } from '../../../core/format/display-date';
import { ChartComponent } from '../../../core/ui/chart/chart.component';
import {
  FilterType,
  MONTHS,
  QUARTERS,
  chartValues,
  chiffreQuery,
  clampToYear,
  isActiveYear,
  monthName,
  quarterDates,
  rowMargin,
  yearBounds,
} from '../turnover';
import { ChiffreReply, FiscalYear } from '../turnover.model';
import { TurnoverService } from '../turnover.service';
import { TURNOVER_CHART_OPTIONS, turnoverChartData } from './turnover-chart';

/** Financial performance: turnover by month, quarter or range of a fiscal year, margins for those who may see them. */
@Component({
  selector: 'app-compta-ca',
  imports: [DecimalPipe, FormsModule, ChartComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './compta-ca.component.html',
  styleUrl: './compta-ca.component.scss',
})
export class ComptaCAComponent implements OnInit {
  private readonly turnover = inject(TurnoverService);
  private readonly busy = inject(BusyOverlayService);
  private readonly natures = inject(NatureLoaderService);

  protected readonly months = MONTHS;
  protected readonly quarters = QUARTERS;
  protected readonly monthName = monthName;
  protected readonly margin = rowMargin;
  protected readonly day = formatDay;
  protected readonly isActive = isActiveYear;
  protected readonly chartOptions = TURNOVER_CHART_OPTIONS;
  protected readonly canViewMargins = inject(AuthService).canViewMargins();
  protected readonly unit = this.natures.getUnitLabel();

  protected readonly annee = signal(new Date().getFullYear());
  protected readonly filtreType = signal<FilterType>('annee');
  protected readonly selectedMois = signal(new Date().getMonth() + 1);
  protected readonly selectedTrimestre = signal(1);
  protected readonly dateDebut = signal('');
  protected readonly dateFin = signal('');
  protected readonly bounds = computed(() => yearBounds(this.annee()));
  protected readonly years = signal<FiscalYear[]>([]);
  protected readonly reply = signal<ChiffreReply>({});
  protected readonly rows = computed(() => this.reply().par_mois ?? []);
  protected readonly stats = computed(() => ({
    total_ca: 0,
    total_qtv: 0,
    total_benefice: 0,
    total_cout_achat: 0,
    taux_marge: 0,
    ...this.reply().annual_stats,
  }));
  protected readonly chart = computed(() => {
    const global = this.reply().mois_global ?? [];
    return turnoverChartData(chartValues(global.length ? global : this.rows()));
  });
  private firstLoad = true;

  ngOnInit(): void {
    this.applyYearBounds();
    this.load();
  }

  private applyYearBounds(): void {
    const y = this.annee();
    this.dateDebut.set(clampToYear(this.dateDebut(), y, 'min'));
    this.dateFin.set(clampToYear(this.dateFin(), y, 'max'));
  }

  private applyQuarter(): void {
    const q = quarterDates(this.annee(), this.selectedTrimestre());
    this.dateDebut.set(q.debut);
    this.dateFin.set(q.fin);
  }

  protected load(): void {
    this.busy.show('Analyse des données en cours...');
    const query = chiffreQuery({
      annee: this.annee(),
      filtreType: this.filtreType(),
      mois: this.selectedMois(),
      dateDebut: this.dateDebut(),
      dateFin: this.dateFin(),
    });
    this.turnover
      .getChiffre(query)
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (reply) => {
          if (reply?.par_annee?.length) this.years.set(reply.par_annee);
          if (this.firstLoad && reply?.annee_actuelle && reply.annee_actuelle !== this.annee()) {
            this.firstLoad = false;
            this.annee.set(reply.annee_actuelle);
            this.applyYearBounds();
            this.load();
            return;
          }
          this.firstLoad = false;
          this.reply.set(reply ?? {});
        },
      });
  }

  protected setMode(mode: FilterType): void {
    this.filtreType.set(mode);
    if (mode === 'trimestre') this.applyQuarter();
    this.load();
  }

  protected pickMonth(mois: number): void {
    this.selectedMois.set(mois);
    this.setMode('mois');
  }

  protected pickQuarter(q: number): void {
    this.selectedTrimestre.set(q);
    this.setMode('trimestre');
  }

  protected changeDate(which: 'debut' | 'fin', value: string): void {
    (which === 'debut' ? this.dateDebut : this.dateFin).set(value);
    if (this.dateDebut() && this.dateFin()) this.setMode('dates');
  }

  protected changeYear(year: number): void {
    this.annee.set(Number(year));
    this.applyYearBounds();
    if (this.filtreType() === 'trimestre') this.applyQuarter();
    this.load();
  }

  protected reset(): void {
    this.dateDebut.set('');
    this.dateFin.set('');
    this.applyYearBounds();
    this.setMode('annee');
  }

  protected print(): void {
    window.print();
  }
}
