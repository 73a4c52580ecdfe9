import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { ConfirmDialogComponent } from '../../../sales/shared/confirm-dialog/confirm-dialog.component';
import { Produit, stockQuantite } from '../../../sales/products/product.model';
import { attributeSummary } from '../clothing';

/** The clothing inventory: articles with their sizes, colours, price and stock. */
@Component({
  selector: 'app-vetement-prod-list',
  imports: [DecimalPipe, RouterLink, ConfirmDialogComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './vetement-prod-list.component.html',
  styleUrl: './vetement-prod-list.component.scss',
})
export class VetementProdListComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);
  private readonly natureLoader = inject(NatureLoaderService);

  private readonly products = signal<Produit[]>([]);
  protected readonly search = signal('');
  protected readonly shown = computed(() => {
    const wanted = this.search().toLowerCase();
    return this.products().filter((p) => [p.nom, p.reference].some((v) => (v ?? '').toLowerCase().includes(wanted)));
  });
  protected readonly count = computed(() => this.products().length);
  protected readonly deleting = signal<Produit | null>(null);
  protected readonly summary = attributeSummary;
  protected readonly stockOf = stockQuantite;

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

  protected imageOf(p: Produit): string {
    return this.natureLoader.getProductImage(p.image);
  }

  protected confirmDelete(): void {
    const p = this.deleting();
    this.deleting.set(null);
    if (!p) return;
    this.busy.show();
    this.data.delete(EndpointCatalogue.PRODUITS, p.id).subscribe({
      next: () => {
        this.toastr.success('Article supprimé');
        this.load();
      },
      error: () => this.busy.hide(),
    });
  }
}
