import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, ElementRef, computed, inject, output, viewChild } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { PagerComponent } from '../../shared/pager/pager.component';
import { PosCatalogue } from '../pos-catalogue';
import { PosProduct, PricingMode, basePrice, stockOf } from '../pos-cart';
import { PosCartStore } from '../pos-cart.store';

const stockClass = (q: number): string => (q > 10 ? 'success' : q >= 1 ? 'warning' : 'danger');

/** The counter's product table: search, pricing mode, one page of products and the pager. */
@Component({
  selector: 'app-pos-product-table',
  imports: [DecimalPipe, PagerComponent],
  templateUrl: './pos-product-table.component.html',
  styleUrl: './pos-product-table.component.scss',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PosProductTableComponent {
  protected readonly catalogue = inject(PosCatalogue);
  protected readonly cart = inject(PosCartStore);
  private readonly toastr = inject(ToastrService);
  private readonly natureLoader = inject(NatureLoaderService);
  private readonly searchInput = viewChild.required<ElementRef<HTMLInputElement>>('searchInput');

  /** A row or its add button was clicked. */
  readonly pick = output<PosProduct>();

  /** What each row of the page shows, worked out once per change rather than per binding. */
  protected readonly rows = computed(() => {
    const mode = this.cart.pricingMode();
    const inCart = this.cart.ids();
    return this.catalogue.pageRows().map((p) => {
      const stock = stockOf(p);
      return {
        product: p,
        stock,
        stockClass: stockClass(stock),
        price: basePrice(p, mode),
        inCart: inCart.has(p.id),
        image: this.natureLoader.getProductImage(p.image),
      };
    });
  });

  focusSearch(): void {
    const input = this.searchInput().nativeElement;
    input.focus();
    input.select();
  }

  protected applyFilter(event: Event): void {
    this.catalogue.search((event.target as HTMLInputElement).value);
  }

  protected changePricingMode(mode: PricingMode): void {
    this.cart.setPricingMode(mode);
    this.toastr.info(`Mode tarification : ${mode === 'gros' ? 'Grossiste' : 'Détail'}`);
  }

  protected onImageError(event: Event): void {
    const img = event.target as HTMLImageElement;
    const fallback = this.natureLoader.getDefaultProductImage();
    if (img.src !== fallback) img.src = fallback;
  }
}
