import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { finalize } from 'rxjs';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { RecentLine, Summary } from '../../../management/dashboard/dashboard.model';
import { DashboardService } from '../../../management/dashboard/dashboard.service';
import { Produit } from '../../../sales/products/product.model';
import { fuelLevels } from '../fuel-stock';

/** The station at a glance: stock value, latest pump readings and the tanks' levels. */
@Component({
  selector: 'app-carburant-dashboard',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './carburant-dashboard.component.html',
  styleUrl: './carburant-dashboard.component.scss',
})
export class CarburantDashboardComponent implements OnInit {
  private readonly dashboard = inject(DashboardService);
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);

  protected readonly summary = signal<Summary | null>(null);
  protected readonly recent = signal<RecentLine[]>([]);
  private readonly products = signal<Produit[]>([]);
  protected readonly levels = computed(() => fuelLevels(this.products()));
  protected readonly lowTanks = computed(() => this.levels().filter((l) => l.low).length);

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
      .subscribe({ next: (lines) => this.recent.set((Array.isArray(lines) ? lines : []).slice(0, 5)), error: () => undefined });
  }
}
