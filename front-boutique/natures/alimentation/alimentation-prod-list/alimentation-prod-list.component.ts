import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { PagerComponent } from '../../../sales/shared/pager/pager.component';
import { pageCount, pageSlice } from '../../../sales/shared/paging';
import { Produit } from '../../../sales/products/product.model';
import { expiryDay, expiryState, expiryTime, foodOf } from '../food';

/** The food shop's articles as cards, each with its lot and its expiry date coloured by how near it is. */
@Component({
  selector: 'app-alimentation-prod-list',
  imports: [DecimalPipe, RouterLink, PagerComponent, ConfirmDialogComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './alimentation-prod-list.component.html',
  styleUrl: './alimentation-prod-list.component.scss',
})
export class AlimentationProdListComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  protected readonly natureLoader = inject(NatureLoaderService);

  private readonly products = signal<Produit[]>([]);
  protected readonly page = signal(1);
  protected readonly pages = computed(() => pageCount(this.products().length));
  protected readonly shown = computed(() => {
    const now = Date.now();
    return pageSlice(this.products(), this.page()).map((p) => ({
      p,
      food: foodOf(p),
      date: expiryTime(p),
      state: expiryState(p, now),
    }));
  });
  protected readonly deleting = signal<Produit | null>(null);
  protected readonly expiryDay = expiryDay;

  ngOnInit(): void {
    this.load();
  }

  private load(): void {
    this.busy.show();
    this.data.getAll<Produit[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => {
        this.products.set(Array.isArray(list) ? list : []);
        this.page.set(Math.min(this.page(), Math.max(1, this.pages())));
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
      next: () => this.load(),
      error: () => this.busy.hide(),
    });
  }
}
