import { inject, signal } from '@angular/core';
import { finalize } from 'rxjs';
import { DataService } from '../core/api/data.service';
import { EndpointCatalogue } from '../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../core/feedback/busy-overlay.service';
import { RecentLine, Summary } from '../management/dashboard/dashboard.model';
import { DashboardService } from '../management/dashboard/dashboard.service';
import { Produit } from '../sales/products/product.model';

/**
 * What a nature's home screen reads: the summary figures, the latest sale lines (the busy overlay
 * shows until they arrive) and, for screens drawn from the stock, the products. Built in a
 * component's field initialiser (it injects); a failed read leaves its part empty.
 */
export class NatureDashboardData {
  private readonly dashboard = inject(DashboardService);
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);

  readonly summary = signal<Summary | null>(null);
  readonly recent = signal<RecentLine[]>([]);
  readonly products = signal<Produit[]>([]);

  load(withProducts: boolean): void {
    this.busy.show();
    this.dashboard.summary().subscribe({ next: (s) => this.summary.set(s), error: () => undefined });
    if (withProducts) {
      this.data.getAll<Produit[]>(EndpointCatalogue.PRODUITS).subscribe({
        next: (list) => this.products.set(Array.isArray(list) ? list : []),
        error: () => undefined,
      });
    }
    this.dashboard
      .recentLines()
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({ next: (lines) => this.recent.set(Array.isArray(lines) ? lines : []), error: () => undefined });
  }
}
