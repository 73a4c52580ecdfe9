import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { finalize } from 'rxjs';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { Produit } from '../../../sales/products/product.model';
import { expiryAlerts, expiryDay, expiryTime } from '../food';

/** Articles past their date or expiring within 30 days, in the order the catalogue lists them. */
@Component({
  selector: 'app-alertes-expiration',
  imports: [DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './alertes-expiration.component.html',
  styleUrl: './alertes-expiration.component.scss',
})
export class AlertesExpirationComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);

  private readonly products = signal<Produit[]>([]);
  protected readonly alerts = computed(() =>
    expiryAlerts(this.products(), Date.now()).map((p) => ({
      p,
      day: expiryDay(expiryTime(p)!, 'long'),
    })),
  );

  ngOnInit(): void {
    this.busy.show();
    this.data
      .getAll<Produit[]>(EndpointCatalogue.PRODUITS)
      .pipe(finalize(() => this.busy.hide()))
      .subscribe({
        next: (list) => this.products.set(Array.isArray(list) ? list : []),
        error: () => undefined,
      });
  }
}
