import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { Produit } from '../../../sales/products/product.model';
import { fuelOf, isFuelProduct } from '../fuel';

/** The station's pumps: number, fuel, last meter index and tank capacity. */
@Component({
  selector: 'app-gestion-pompes',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './gestion-pompes.component.html',
  styleUrl: './gestion-pompes.component.scss',
})
export class GestionPompesComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);

  protected readonly pumps = signal<Produit[]>([]);
  protected readonly fuelOf = fuelOf;

  ngOnInit(): void {
    this.busy.show();
    this.data.getAll<Produit[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => {
        this.pumps.set((Array.isArray(list) ? list : []).filter(isFuelProduct));
        this.busy.hide();
      },
      error: () => this.busy.hide(),
    });
  }
}
