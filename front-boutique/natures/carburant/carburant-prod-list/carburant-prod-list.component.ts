import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { ConfirmDialogComponent } from '../../../sales/shared/confirm-dialog/confirm-dialog.component';
import { Produit } from '../../../sales/products/product.model';
import { fuelOf, LOW_TANK, tankLevel } from '../fuel';

/** Every product of the station as a card; pumps show their tank level and meter. */
@Component({
  selector: 'app-carburant-prod-list',
  imports: [DecimalPipe, RouterLink, ConfirmDialogComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './carburant-prod-list.component.html',
  styleUrl: './carburant-prod-list.component.scss',
})
export class CarburantProdListComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);

  protected readonly products = signal<Produit[]>([]);
  protected readonly deleting = signal<Produit | null>(null);
  protected readonly fuelOf = fuelOf;
  protected readonly tankLevel = tankLevel;
  protected readonly lowTank = LOW_TANK;

  ngOnInit(): void {
    this.load();
  }

  private load(): void {
    this.busy.show();
    this.data.getAll<Produit[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => {
        this.products.set(Array.isArray(list) ? list : []);
        this.busy.hide();
      },
      error: () => this.busy.hide(),
    });
  }

  protected confirmDelete(): void {
    const p = this.deleting();
    this.deleting.set(null);
    if (!p) return;
    this.busy.show();
    this.data.delete(EndpointCatalogue.PRODUITS, p.id).subscribe({
      next: () => {
        this.toastr.success('Produit supprimé');
        this.load();
      },
      error: () => this.busy.hide(),
    });
  }
}
