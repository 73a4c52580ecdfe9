import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { finalize } from 'rxjs';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { RecentLine, Summary } from '../../../management/dashboard/dashboard.model';
import { DashboardService } from '../../../management/dashboard/dashboard.service';
import { Produit } from '../../../sales/products/product.model';
import { conditionShares } from '../device';

/** The phone shop at a glance: devices in stock, their value, latest sales and stock by condition. */
@Component({
  selector: 'app-telephonie-dashboard',
  imports: [DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './telephonie-dashboard.component.html',
  styleUrl: './telephonie-dashboard.component.scss',
})
export class TelephonieDashboardComponent implements OnInit {
  private readonly dashboard = inject(DashboardService);
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);

  protected readonly summary = signal<Summary | null>(null);
  protected readonly recent = signal<RecentLine[]>([]);
  private readonly products = signal<Produit[]>([]);
  protected readonly conditions = computed(() => conditionShares(this.products()));

  ngOnInit(): void {
    this.busy.show();
    this.dashboard.summary().subscribe({ next: (s) => this.summary.set(s), error: () => undefined });
    this.data.getAll<Produit[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => this.products.set(Array.isArray(list) ? list : []),
      error: () => undefined,
    });
    this.dashboard
      .recentLines()
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({ next: (lines) => this.recent.set((Array.isArray(lines) ? lines : []).slice(0, 4)), error: () => undefined });
  }
}
