import {
  ChangeDetectionStrategy,
  Component,
  DestroyRef,
  ElementRef,
  HostListener,
  computed,
  effect,
  inject,
  input,
  output,
  signal,
  untracked,
  viewChild,
} from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { Router } from '@angular/router';
import { Subject, Subscription, debounceTime, distinctUntilChanged } from 'rxjs';
import { DataService } from '../api/data.service';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { NatureLoaderService } from '../boutique/nature-loader.service';
import { formatDay } from '../format/display-date';
import { formatDisplayNumber } from '../format/display-number';
import { natureLink } from '../shell/nature-link';
import { branchMessage, filterForQuery, flattenResults, queryForFilter, resultPath, searchUrl } from './search-query';
import { EMPTY_REPLY, Filiale, ProduitResult, SearchFilter, SearchReply, SearchResult } from './search.model';

const TYPING_PAUSE_MS = 200;
const COPIED_MARK_MS = 3000;

/** Search of products, customers and invoices of the current boutique (Ctrl+K). */
@Component({
  selector: 'app-global-search-modal',
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './global-search-modal.component.html',
  styleUrl: './global-search-modal.component.scss',
})
export class GlobalSearchModalComponent {
  private readonly dataService = inject(DataService);
  private readonly natureLoader = inject(NatureLoaderService);
  private readonly router = inject(Router);
  private readonly host = inject(ElementRef<HTMLElement>);

  readonly isOpen = input(false);
  // The shell listens for `close`, the name its template has always used.
  // eslint-disable-next-line @angular-eslint/no-output-native
  readonly close = output<void>();

  private readonly field = viewChild<ElementRef<HTMLInputElement>>('field');

  protected readonly query = signal('');
  protected readonly filter = signal<SearchFilter>('all');
  protected readonly loading = signal(false);
  protected readonly reply = signal<SearchReply>(EMPTY_REPLY);
  protected readonly selected = signal(0);
  protected readonly expandedProduct = signal<number | null>(null);
  protected readonly copiedBranch = signal<string | null>(null);

  protected readonly results = computed(() => flattenResults(this.reply()));
  protected readonly chips: ReadonlyArray<{ filter: SearchFilter; label: string }> = [
    { filter: 'all', label: 'Tout' },
    { filter: 'produits', label: '# Produits' },
    { filter: 'clients', label: '@ Clients' },
    { filter: 'factures', label: '! Factures' },
  ];
  protected readonly format = formatDisplayNumber;
  protected readonly day = formatDay;

  private readonly typed = new Subject<string>();
  private searchSubscription: Subscription | null = null;
  private copiedTimer: ReturnType<typeof setTimeout> | null = null;

  constructor() {
    this.typed
      .pipe(debounceTime(TYPING_PAUSE_MS), distinctUntilChanged(), takeUntilDestroyed())
      .subscribe((query) => this.search(query));

    effect(() => {
      if (!this.isOpen()) return;
      untracked(() => {
        this.selected.set(0);
        setTimeout(() => {
          this.field()?.nativeElement.focus();
          this.field()?.nativeElement.select();
        }, 50);
        this.search(this.query());
      });
    });

    inject(DestroyRef).onDestroy(() => {
      this.searchSubscription?.unsubscribe();
      if (this.copiedTimer) clearTimeout(this.copiedTimer);
    });
  }

  protected countOf(filter: SearchFilter): number {
    const r = this.reply();
    switch (filter) {
      case 'all':
        return r.total_count ?? r.produits.length + r.clients.length + r.factures.length;
      case 'produits':
        return r.produits.length;
      case 'clients':
        return r.clients.length;
      case 'factures':
        return r.factures.length;
    }
  }

  protected shows(filter: Exclude<SearchFilter, 'all'>): boolean {
    return (this.filter() === 'all' || this.filter() === filter) && this.countOf(filter) > 0;
  }

  protected plural(count: number, word: string): string {
    return `${count} ${word}${count > 1 ? 's' : ''}`;
  }

  protected indexOf(kind: SearchResult['kind'], position: number): number {
    const r = this.reply();
    if (kind === 'produit') return position;
    if (kind === 'client') return r.produits.length + position;
    return r.produits.length + r.clients.length + position;
  }

  // --- Typing and filters ------------------------------------------------------------------

  protected onInput(value: string): void {
    this.query.set(value);
    this.filter.set(filterForQuery(value, this.filter()));
    this.selected.set(0);
    this.typed.next(value);
  }

  protected chooseFilter(filter: SearchFilter): void {
    this.filter.set(filter);
    this.query.set(queryForFilter(this.query(), filter));
    this.search(this.query());
    setTimeout(() => this.field()?.nativeElement.focus(), 10);
  }

  protected clear(): void {
    this.query.set('');
    this.filter.set('all');
    this.search('');
  }

  private search(query: string): void {
    this.searchSubscription?.unsubscribe();
    this.loading.set(true);
    this.searchSubscription = this.dataService
      .getAll<SearchReply | null>(searchUrl(EndpointCatalogue.GLOBAL_SEARCH, query, this.filter()))
      .subscribe({
        next: (reply) => {
          this.reply.set({ ...EMPTY_REPLY, ...(reply ?? {}) });
          this.loading.set(false);
        },
        // The request's own toast has told the user; the previous results stay.
        error: () => this.loading.set(false),
      });
  }

  // --- Keyboard ----------------------------------------------------------------------------

  @HostListener('document:keydown', ['$event'])
  protected onKeydown(event: KeyboardEvent): void {
    if (!this.isOpen()) return;
    const count = this.results().length;
    switch (event.key) {
      case 'Escape':
        event.preventDefault();
        this.close.emit();
        break;
      case 'ArrowDown':
      case 'ArrowUp':
        event.preventDefault();
        if (!count) return;
        this.selected.set((this.selected() + (event.key === 'ArrowDown' ? 1 : -1) + count) % count);
        this.scrollSelectedIntoView();
        break;
      case 'Enter': {
        const result = this.results()[this.selected()];
        if (result) {
          event.preventDefault();
          this.open(result);
        }
        break;
      }
    }
  }

  private scrollSelectedIntoView(): void {
    setTimeout(() => {
      const el = this.host.nativeElement.querySelector(`[data-result-index="${this.selected()}"]`);
      el?.scrollIntoView({ behavior: 'smooth', block: 'nearest' });
    }, 10);
  }

  // --- Results -----------------------------------------------------------------------------

  protected open(result: SearchResult): void {
    this.close.emit();
    this.router.navigateByUrl(natureLink(resultPath(result), this.natureLoader.getCurrentNature()?.slug));
  }

  protected toggleBranches(product: ProduitResult, event: Event): void {
    event.stopPropagation();
    this.expandedProduct.set(this.expandedProduct() === product.id ? null : product.id);
  }

  protected branchKey(product: ProduitResult, branch: Filiale): string {
    return `${product.id}-${branch.boutique_id}`;
  }

  protected async copyBranch(product: ProduitResult, branch: Filiale, event: Event): Promise<void> {
    event.stopPropagation();
    try {
      await navigator.clipboard.writeText(branchMessage(product.nom, branch));
    } catch {
      return; // a refused clipboard leaves the button as it was
    }
    const key = this.branchKey(product, branch);
    this.copiedBranch.set(key);
    if (this.copiedTimer) clearTimeout(this.copiedTimer);
    this.copiedTimer = setTimeout(() => {
      if (this.copiedBranch() === key) this.copiedBranch.set(null);
    }, COPIED_MARK_MS);
  }
}
