import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { formatDisplayNumber } from '../../../core/format/display-number';
import { natureLink } from '../../../core/shell/nature-link';
import { Produit, categorieNom, stockQuantite } from '../../products/product.model';
import { PagerComponent } from '../../shared/pager/pager.component';
import { pageCount, pageSlice } from '../../shared/paging';
import { StockService } from '../stock.service';
import { Pending, matchesReappro, replenishRequest, typed, unitWord } from './reappro-pending';

/** Goods received: a quantity per product, kept across search and paging, sent in one go. */
@Component({
  selector: 'app-reappro-index',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [FormsModule, RouterLink, PagerComponent],
  templateUrl: './reappro-index.component.html',
  styleUrl: './reappro-index.component.scss',
})
export class ReapproIndexComponent implements OnInit {
  private readonly stock = inject(StockService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly nature = inject(NatureLoaderService);

  protected readonly n = formatDisplayNumber;
  protected readonly stockQuantite = stockQuantite;
  protected readonly categorieNom = categorieNom;
  protected readonly produits = signal<Produit[]>([]);
  protected readonly search = signal('');
  protected readonly page = signal(1);
  protected readonly pending = signal<Pending>(new Map());
  protected readonly sending = signal(false);
  protected readonly done = signal(false);
  protected readonly filtered = computed(() => this.produits().filter((p) => matchesReappro(p, this.search())));
  protected readonly rows = computed(() => pageSlice(this.filtered(), this.page()));
  protected readonly pages = computed(() => pageCount(this.filtered().length));
  protected readonly slug = computed(() => this.nature.currentNature()?.slug);
  protected readonly posLink = computed(() => natureLink('/ventes/new', this.slug()));
  protected readonly categoriesLink = computed(() => natureLink('/produits/categories', this.slug()));

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.busy.show('Synchronisation des stocks...');
    this.stock.reapproList().subscribe({
      next: (list) => {
        this.produits.set(list);
        this.busy.hide();
      },
      error: (err) => {
        this.busy.hide();
        console.error(err);
      },
    });
  }

  protected setSearch(text: string): void {
    this.search.set(text);
    this.page.set(1);
  }

  protected unit(p: Produit): string {
    return unitWord(this.slug(), p);
  }

  protected type(id: number, value: unknown): void {
    this.pending.set(typed(this.pending(), id, value));
  }

  protected validate(): void {
    if (!this.pending().size) return;
    this.sending.set(true);
    this.stock.replenish(replenishRequest(this.pending(), this.produits())).subscribe({
      next: () => {
        this.sending.set(false);
        this.pending.set(new Map());
        this.load();
        this.toastr.success('Reapprovisionnement effectué avec succès', 'Succès', { timeOut: 5000, positionClass: 'toast-top-full-width' });
      },
      error: () => {
        this.sending.set(false);
        this.toastr.error('Erreur lors du reapprovisionnement', 'Erreur');
      },
    });
  }
}
