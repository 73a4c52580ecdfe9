import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { Produit } from '../../../sales/products/product.model';
import { deviceOf, searchDevices } from '../device';

/** The device catalogue: brand, model, memory and IMEI of every terminal. */
@Component({
  selector: 'app-telephonie-prod-list',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './telephonie-prod-list.component.html',
  styleUrl: './telephonie-prod-list.component.scss',
})
export class TelephonieProdListComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);
  private readonly natureLoader = inject(NatureLoaderService);

  private readonly products = signal<Produit[]>([]);
  protected readonly search = signal('');
  protected readonly shown = computed(() => searchDevices(this.products(), this.search()));
  protected readonly count = computed(() => this.products().length);
  protected readonly deviceOf = deviceOf;

  ngOnInit(): void {
    this.busy.show();
    this.data.getAll<Produit[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => {
        this.products.set(Array.isArray(list) ? list : []);
        this.busy.hide();
      },
      error: () => this.busy.hide(),
    });
  }

  protected imageOf(p: Produit): string {
    return this.natureLoader.getProductImage(p.image);
  }
}
