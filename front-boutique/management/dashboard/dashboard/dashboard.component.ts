import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, computed, effect, inject, signal, untracked } from '@angular/core';
import { Router, RouterLink } from '@angular/router';
import { Observable, catchError, finalize, of } from 'rxjs';
import { AuthService } from '../../../core/auth/auth.service';
import { CurrentBoutiqueStore } from '../../../core/boutique/current-boutique.store';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { natureLink } from '../../../core/shell/nature-link';
import { ChartComponent } from '../../../core/ui/chart/chart.component';
import { DashboardService } from '../dashboard.service';
import { PeriodFigures, RecentLine, TopProduit } from '../dashboard.model';
import {
  ChartMetric,
  PERIOD_LABELS,
  PeriodTab,
  chartSeries,
  firstFigures,
  greeting,
  longFrenchDate,
  panierMoyen,
  periodPath,
  salesChart,
  titleCase,
} from '../dashboard-figures';
import { RecentLinesComponent } from './recent-lines.component';
import { TopSellersComponent } from './top-sellers.component';

const FIGURE_ROLES = ['admin', 'admin1', 'gestionnaire', 'comptable'];

/** Home dashboard of the current boutique: the period's key figures, the sales trend, best sellers and latest lines. */
@Component({
  selector: 'app-dashboard',
  imports: [DecimalPipe, RouterLink, ChartComponent, TopSellersComponent, RecentLinesComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './dashboard.component.html',
  styleUrl: './dashboard.component.scss',
})
export class DashboardComponent {
  private readonly api = inject(DashboardService);
  private readonly auth = inject(AuthService);
  private readonly store = inject(CurrentBoutiqueStore);
  private readonly natureLoader = inject(NatureLoaderService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);

  private readonly role = (this.auth.getRole() ?? '').toLowerCase();
  protected readonly seesFigures = FIGURE_ROLES.includes(this.role);
  protected readonly greetingTitle = `${greeting(new Date().getHours())}, ${titleCase(this.role)}`;
  protected readonly currentDateFormatted = longFrenchDate(new Date());

  protected readonly boutiqueId = this.store.id;
  protected readonly boutiqueNom = computed(() => this.store.nom() || 'Boutique Principale');
  protected readonly isInitialLoading = signal(true);

  protected readonly activeFilterTab = signal<PeriodTab>('jour');
  protected readonly filtre1 = computed(() => PERIOD_LABELS[this.activeFilterTab()]);
  protected readonly chartMetric = signal<ChartMetric>('montant');
  protected readonly currentChartData = signal<PeriodFigures | null>(null);
  protected readonly venteNombre = computed(() => Number(this.currentChartData()?.nombre ?? 0));
  protected readonly montant = computed(() => Number(this.currentChartData()?.total ?? 0));
  protected readonly panierMoyen = computed(() => panierMoyen(this.venteNombre(), this.montant()));

  protected readonly clientNombre = signal(0);
  protected readonly produitStockCount = signal(0);
  protected readonly categorieCount = signal(0);
  protected readonly totalStockValue = signal(0);
  private readonly fiscalYear = signal<number | null>(null);

  protected readonly topSize = signal<5 | 10>(5);
  protected readonly topProduits = signal<TopProduit[]>([]);
  protected readonly produits = signal<RecentLine[]>([]);

  protected readonly chart = computed(() => {
    const { labels, values } = chartSeries(this.currentChartData(), this.chartMetric(), this.activeFilterTab());
    return salesChart(labels, values, this.chartMetric());
  });

  constructor() {
    effect(() => {
      const id = this.store.id();
      untracked(() => (id ? this.loadDashboardData() : this.router.navigateByUrl('/admin/select-boutique')));
    });
  }

  protected link(path: string): string {
    return natureLink(path, this.natureLoader.currentNature()?.slug);
  }

  /** Today's figures, best sellers, latest lines, customers and catalogue summary, all at once. */
  protected loadDashboardData(): void {
    this.isInitialLoading.set(true);
    this.busy.show('Chargement du tableau de bord Korvel...');
    this.activeFilterTab.set('jour');
    this.loadPeriod('jour');
    this.loadTop(this.topSize());
    this.api
      .clients()
      .pipe(catchError(() => of(null)))
      .subscribe((list) => {
        if (Array.isArray(list)) this.clientNombre.set(list.length);
      });
    this.api
      .summary()
      .pipe(catchError(() => of(null)))
      .subscribe((summary) => {
        if (!summary) return;
        this.produitStockCount.set(Number(summary.produit_count ?? 0));
        this.categorieCount.set(Number(summary.categorie_count ?? 0));
        this.totalStockValue.set(Number(summary.total_stock ?? 0));
        if (summary.annee_active) this.fiscalYear.set(Number(summary.annee_active));
      });
    this.api
      .recentLines()
      .pipe(
        catchError(() => of(null)),
        finalize(() => {
          this.busy.hide();
          this.isInitialLoading.set(false);
        }),
      )
      .subscribe((lines) => {
        if (Array.isArray(lines)) this.produits.set(lines);
      });
  }

  protected changeFiltre1(tab: PeriodTab): void {
    this.activeFilterTab.set(tab);
    this.loadPeriod(tab);
  }

  protected changeFiltre2(size: 5 | 10): void {
    this.topSize.set(size);
    this.loadTop(size);
  }

  private loadPeriod(tab: PeriodTab): void {
    const path = periodPath(tab, new Date(), this.fiscalYear());
    const request: Observable<PeriodFigures[]> =
      tab === 'jour'
        ? this.api.dayFigures(path[0], path[1], path[2])
        : tab === 'mois'
          ? this.api.monthFigures(path[0], path[1])
          : this.api.yearFigures(path[0]);
    request.pipe(catchError(() => of(null))).subscribe((reply) => {
      if (this.activeFilterTab() === tab) this.currentChartData.set(firstFigures(reply));
    });
  }

  private loadTop(size: 5 | 10): void {
    this.api
      .topVentes(size)
      .pipe(catchError(() => of(null)))
      .subscribe((list) => {
        if (Array.isArray(list)) this.topProduits.set(list.slice(0, size));
      });
  }
}
