import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { Produit, stockQuantite } from '../../../sales/products/product.model';
import { NatureProducts } from '../../nature-products';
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
  private readonly catalogue = new NatureProducts('Article supprimé');
  private readonly natureLoader = inject(NatureLoaderService);

  private readonly products = this.catalogue.list;
  protected readonly search = signal('');
  protected readonly shown = computed(() => {
    const wanted = this.search().toLowerCase();
    return this.products().filter((p) => [p.nom, p.reference].some((v) => (v ?? '').toLowerCase().includes(wanted)));
  });
  protected readonly count = computed(() => this.products().length);
  protected readonly deleting = this.catalogue.deleting;
  protected readonly summary = attributeSummary;
  protected readonly stockOf = stockQuantite;

  ngOnInit(): void {
    this.catalogue.load();
  }

  protected imageOf(p: Produit): string {
    return this.natureLoader.getProductImage(p.image);
  }

  protected confirmDelete(): void {
    this.catalogue.confirmDelete();
  }
}
