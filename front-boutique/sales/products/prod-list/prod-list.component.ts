import { isPlatformBrowser } from '@angular/common';
import { DecimalPipe } from '@angular/common';
import { Component, HostListener, OnInit, PLATFORM_ID, inject } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { csvBlob, saveFile } from '../../documents/save-file';
import { PagerComponent } from '../../shared/pager/pager.component';
import { PAGE_SIZE, pageCount, pageSlice } from '../../shared/paging';
import { AvailabilityDialogComponent } from '../availability/availability-dialog.component';
import { Categorie, Produit, TopVente, categorieNom, matchesSearch, stockQuantite } from '../product.model';
import { ProductImportDialogComponent } from '../product-import/product-import-dialog.component';
import { StockAdjustmentDialogComponent } from '../stock-adjustment/stock-adjustment-dialog.component';
import { StockValuation } from '../stock-valuation/stock-valuation';
import { StockValuationPanelComponent } from '../stock-valuation/stock-valuation-panel.component';
import { StockExportScope, stockExportCsv, stockExportFileName } from '../stock-export-csv';
import { TopSalesComponent } from '../top-sales/top-sales.component';

const GENERAL: Categorie[] = [{ id: 1, nom: 'Général' }];

/** The boutique's catalogue: stock at a glance, bin, spreadsheet export and bulk import. */
@Component({
  selector: 'app-prod-list',
  imports: [
    DecimalPipe,
    FormsModule,
    RouterLink,
    PagerComponent,
    StockValuationPanelComponent,
    StockAdjustmentDialogComponent,
    ProductImportDialogComponent,
    AvailabilityDialogComponent,
    TopSalesComponent,
  ],
  templateUrl: './prod-list.component.html',
  styleUrl: './prod-list.component.scss',
})
export class ProdListComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly auth = inject(AuthService);
  private readonly toastr = inject(ToastrService);
  protected readonly natureLoader = inject(NatureLoaderService);
  private readonly browser = isPlatformBrowser(inject(PLATFORM_ID));

  protected readonly stockQuantite = stockQuantite;
  protected readonly categorieNom = categorieNom;

  protected role = '';
  protected produits: Produit[] = [];
  protected corbeille: Produit[] = [];
  protected filteredProduits: Produit[] = [];
  protected showTrash = false;
  protected searchText = '';
  protected page = 1;
  protected topVentes: TopVente[] = [];
  protected valuation: StockValuation | null = null;
  protected categories: Categorie[] = GENERAL;

  protected exportMenuOpen = false;
  protected importOpen = false;
  protected adjusting: Produit | null = null;
  protected availabilityOf: Produit | null = null;
  protected deleting: Produit | null = null;
  protected restoring: Produit | null = null;
  protected restoreQuantite = 0;

  protected get isManager(): boolean {
    return this.auth.hasRole(['gestionnaire']);
  }

  protected get seesValuation(): boolean {
    return this.auth.hasRole(['gestionnaire', 'comptable']);
  }

  protected get canViewMargins(): boolean {
    return this.auth.canViewMargins();
  }

  protected get unitLabel(): string {
    return this.natureLoader.getUnitLabel();
  }

  ngOnInit(): void {
    if (!this.browser) return;
    this.role = this.auth.getRole() ?? '';
    this.loadProduits();
    this.loadTopVentes();
    this.loadValuation();
    this.loadCategories();
  }

  // ----- loading -----

  protected loadProduits(): void {
    this.data
      .getAll<Produit[]>(EndpointCatalogue.PRODUITS)
      .subscribe({
        next: (list) => {
          this.produits = Array.isArray(list) ? list : [];
          if (!this.showTrash) this.showList();
        },
        error: (err) => console.error(err),
      });
  }

  private loadTrash(): void {
    this.data
      .getAll<Produit[]>(EndpointCatalogue.PRODUITS_TRASHED)
      .subscribe({
        next: (list) => {
          this.corbeille = Array.isArray(list) ? list : [];
          if (this.showTrash) this.showList();
        },
        error: (err) => console.error(err),
      });
  }

  private loadTopVentes(): void {
    this.data
      .getAll<TopVente[]>(EndpointCatalogue.TOPVENTE)
      .subscribe({
        next: (list) => (this.topVentes = Array.isArray(list) ? list : []),
        error: (err) => console.error(err),
      });
  }

  /** Only for the roles the backend shows it to (asking as a seller earns a refusal on every visit); a failure is only logged. */
  protected loadValuation(): void {
    if (!this.seesValuation) return;
    this.data
      .getAll<StockValuation>(EndpointCatalogue.STOCKS_VALUATION, { quiet: true })
      .subscribe({
        next: (v) => (this.valuation = v && typeof v === 'object' && !Array.isArray(v) ? v : null),
        error: (err) => console.error(err),
      });
  }

  private loadCategories(): void {
    this.data
      .getAll<Categorie[]>(EndpointCatalogue.CATEGORIES)
      .subscribe({
        next: (list) => (this.categories = Array.isArray(list) && list.length ? list : GENERAL),
        error: () => (this.categories = GENERAL),
      });
  }

  // ----- list, search and paging -----

  private showList(): void {
    const source = this.showTrash ? this.corbeille : this.produits;
    const text = this.searchText.toLowerCase();
    this.filteredProduits = text ? source.filter((p) => matchesSearch(p, text)) : source;
    this.page = 1;
  }

  protected onSearch(text: string): void {
    this.searchText = text;
    this.showList();
  }

  protected toggleTrash(): void {
    this.showTrash = !this.showTrash;
    this.searchText = '';
    this.showList();
    if (this.showTrash) this.loadTrash();
  }

  protected get pageCount(): number {
    return pageCount(this.filteredProduits.length);
  }

  protected get pageRows(): Produit[] {
    return pageSlice(this.filteredProduits, this.page, PAGE_SIZE);
  }

  protected get offset(): number {
    return (this.page - 1) * PAGE_SIZE;
  }

  protected changePage(n: number): void {
    if (n >= 1 && n <= this.pageCount) this.page = n;
  }

  protected imageOf(p: Produit): string {
    return this.natureLoader.getProductImage(p.image);
  }

  protected onImageError(event: Event): void {
    const img = event.target as HTMLImageElement;
    const fallback = this.natureLoader.getDefaultProductImage();
    if (img.src !== fallback) img.src = fallback;
  }

  // ----- bin -----

  protected confirmDelete(): void {
    const p = this.deleting;
    this.deleting = null;
    if (!p) return;
    this.data
      .delete(EndpointCatalogue.PRODUITS, p.id)
      .subscribe({
        next: () => {
          this.toastr.success('Produit déplacé vers la corbeille', 'Succès');
          this.loadProduits();
          this.loadValuation();
        },
        error: () => this.toastr.error('Erreur lors de la suppression', 'Erreur'),
      });
  }

  protected openRestore(p: Produit): void {
    this.restoring = p;
    this.restoreQuantite = stockQuantite(p);
  }

  protected onRestoreQuantite(value: number): void {
    this.restoreQuantite = value;
    const max = this.restoring ? stockQuantite(this.restoring) : 0;
    if (value < 0) this.toastr.warning('Veuillez entrer une quantité positive', 'Données manquantes');
    else if (value > max) {
      this.toastr.warning('Veuillez entrer une quantité inférieure ou égale à la quantité disponible', 'Données manquantes');
    }
  }

  protected confirmRestore(): void {
    const p = this.restoring;
    if (!p) return;
    this.data
      .add(`${EndpointCatalogue.PRODUITS}/${p.id}/restore`, {
        quantite: Number(this.restoreQuantite) || 0,
      })
      .subscribe({
        next: () => {
          this.restoring = null;
          this.toastr.success('Produit restauré avec succès');
          this.loadTrash();
          this.loadProduits();
        },
        error: () => this.toastr.error('Erreur lors de la restauration'),
      });
  }

  // ----- stock adjustment -----

  protected onAdjusted(counted: number): void {
    const p = this.adjusting;
    if (p) p.stock = { ...(p.stock ?? {}), quantite: counted };
    this.adjusting = null;
    this.loadProduits();
    this.loadValuation();
  }

  // ----- export and import -----

  @HostListener('document:click')
  protected closeExportMenu(): void {
    this.exportMenuOpen = false;
  }

  protected exportStock(scope: StockExportScope): void {
    this.exportMenuOpen = false;
    if (!this.produits.length) {
      this.toastr.warning("Aucun produit disponible pour l'exportation.", 'Export Stock');
      return;
    }
    const rows = scope === 'en_stock' ? this.produits.filter((p) => stockQuantite(p) > 0) : this.produits;
    if (!rows.length) {
      this.toastr.info('Aucun produit actuellement en stock (quantité > 0) à exporter.', 'Stock Vide');
      return;
    }
    saveFile(csvBlob(stockExportCsv(rows, this.unitLabel)), stockExportFileName(scope));
    this.toastr.success(`${rows.length} produit(s) exporté(s) avec succès !`, 'Export Stock Réussi');
  }

  protected onImported(): void {
    this.importOpen = false;
    this.loadProduits();
    this.loadValuation();
  }
}
