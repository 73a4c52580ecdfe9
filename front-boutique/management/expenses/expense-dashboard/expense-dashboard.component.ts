import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { ChartData, ChartOptions } from 'chart.js';
import { finalize } from 'rxjs';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { natureLink } from '../../../core/shell/nature-link';
import { ChartComponent } from '../../../core/ui/chart/chart.component';
import { ExpenseDashboard, MONTH_LABELS, monthlySeries, selectableYears, titleCase } from '../expense';
import { ExpenseService } from '../expense.service';

const SLICE_COLOURS = ['#6b3afd', '#10b981', '#f59e0b', '#ef4444', '#8b5cf6', '#ec4899'];

/** A year of the boutique's expenses: the total, the monthly trend and the breakdown by type. */
@Component({
  selector: 'app-expense-dashboard',
  imports: [DecimalPipe, FormsModule, RouterLink, ChartComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './expense-dashboard.component.html',
  styleUrl: './expense-dashboard.component.scss',
})
export class ExpenseDashboardComponent implements OnInit {
  private readonly expenseService = inject(ExpenseService);
  private readonly busy = inject(BusyOverlayService);
  private readonly natureLoader = inject(NatureLoaderService);

  protected readonly years = selectableYears();
  protected readonly year = signal(this.years[0]);
  protected readonly dashboard = signal<ExpenseDashboard>({});
  protected readonly total = computed(() => Number(this.dashboard().total_year ?? 0));

  protected readonly monthly = computed<ChartData<'line'>>(() => ({
    labels: MONTH_LABELS,
    datasets: [
      {
        label: 'Dépenses mensuelles (FCFA)',
        data: monthlySeries(this.dashboard().monthly_evolution),
        borderColor: '#6b3afd',
        backgroundColor: 'rgba(79, 70, 229, 0.1)',
        fill: true,
        tension: 0.4,
      },
    ],
  }));
  protected readonly monthlyOptions: ChartOptions<'line'> = {
    plugins: { legend: { display: false } },
    scales: { y: { beginAtZero: true } },
  };

  protected readonly breakdown = computed<ChartData<'doughnut'>>(() => {
    const entries = this.dashboard().breakdown_by_type ?? [];
    return {
      labels: entries.map((e) => titleCase(e.type)),
      datasets: [{ data: entries.map((e) => Number(e.total) || 0), backgroundColor: SLICE_COLOURS }],
    };
  });
  protected readonly breakdownOptions: ChartOptions<'doughnut'> = { plugins: { legend: { position: 'bottom' } } };

  protected link(path: string): string {
    return natureLink(path, this.natureLoader.currentNature()?.slug);
  }

  ngOnInit(): void {
    this.load();
  }

  protected changeYear(year: number): void {
    this.year.set(Number(year));
    this.load();
  }

  private load(): void {
    this.busy.show('Analyse des Dépenses...');
    this.expenseService
      .getDashboard(this.year())
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({ next: (reply) => this.dashboard.set(reply ?? {}), error: () => undefined });
  }
}
