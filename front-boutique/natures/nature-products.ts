import { inject, signal } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../core/api/data.service';
import { EndpointCatalogue } from '../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../core/feedback/busy-overlay.service';
import { Produit } from '../sales/products/product.model';

/**
 * The products a nature's list screen shows: loaded behind the busy overlay, and deleted once
 * the user has confirmed. Built in a component's field initialiser (it injects).
 */
export class NatureProducts {
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);
  private readonly toastr = inject(ToastrService);

  readonly list = signal<Produit[]>([]);
  /** The product whose deletion waits for the user's answer. */
  readonly deleting = signal<Produit | null>(null);

  /** `deletedText` is the screen's toast after a deletion, when it has one. */
  constructor(private readonly deletedText?: string) {}

  load(): void {
    this.busy.show();
    this.data.getAll<Produit[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => {
        this.list.set(Array.isArray(list) ? list : []);
        this.busy.hide();
      },
      error: () => this.busy.hide(),
    });
  }

  confirmDelete(): void {
    const p = this.deleting();
    this.deleting.set(null);
    if (!p) return;
    this.busy.show();
    this.data.delete(EndpointCatalogue.PRODUITS, p.id).subscribe({
      next: () => {
        if (this.deletedText) this.toastr.success(this.deletedText);
        this.load();
      },
      error: () => this.busy.hide(),
    });
  }
}
