import { Injectable, computed, signal } from '@angular/core';
import { PAGE_SIZE, pageCount, pageSlice } from '../shared/paging';
import { PosProduct } from './pos-cart';

/** What the search compares: name, reference and category, lower-cased, apart so no match spans two. */
export function searchKeyOf(p: PosProduct): string {
  return `${p.nom ?? ''}\n${p.reference ?? ''}\n${p.categorie?.nom ?? ''}`.toLowerCase();
}

/**
 * The codes a scan may read for a product: reference, barcode and name ignoring case, and the id as
 * written (a code is lower-cased before it is compared, so an id with capitals never matches).
 */
export function scanKeysOf(p: PosProduct): string[] {
  const keys = [p.reference, p.code_barre, p.nom].filter((k): k is string => !!k).map((k) => k.toLowerCase());
  const id = String(p.id);
  if (id === id.toLowerCase()) keys.push(id);
  return keys;
}

/**
 * The boutique's products at the counter: the list as loaded, the search and the page shown. Search
 * and scan keys are computed once per load, so a keystroke or a scan never lower-cases the catalogue.
 */
@Injectable()
export class PosCatalogue {
  private readonly all = signal<readonly PosProduct[]>([]);
  /** Computed on first need, or by `prepare` once the first rows are on screen. */
  private keys: string[] | null = null;
  /** Code → position in the list, or positions ascending when several products share it: the first listed wins. */
  private scanIndex: Map<string, number | number[]> | null = null;

  readonly searchText = signal('');
  readonly page = signal(1);

  /** The products the search leaves, in list order. */
  readonly listed = computed(() => {
    const wanted = this.searchText().toLowerCase();
    const all = this.all();
    if (!wanted) return all;
    const keys = this.prepared().keys;
    const found: PosProduct[] = [];
    for (let i = 0; i < all.length; i++) if (keys[i].includes(wanted)) found.push(all[i]);
    return found;
  });
  readonly pageCount = computed(() => pageCount(this.listed().length));
  readonly pageRows = computed(() => pageSlice(this.listed(), this.page(), PAGE_SIZE));

  load(list: readonly PosProduct[]): void {
    this.keys = this.scanIndex = null;
    this.all.set(list);
    this.page.set(1);
  }

  /** Computes the search and scan keys of the list now rather than on the first keystroke or scan. */
  prepare(): void {
    this.prepared();
  }

  private prepared(): { keys: string[]; scanIndex: Map<string, number | number[]> } {
    if (!this.keys || !this.scanIndex) {
      const list = this.all();
      const keys = new Array<string>(list.length);
      const index = new Map<string, number | number[]>();
      for (let i = 0; i < list.length; i++) {
        keys[i] = searchKeyOf(list[i]);
        for (const code of scanKeysOf(list[i])) {
          const at = index.get(code);
          if (at === undefined) index.set(code, i);
          else if (typeof at === 'number') {
            if (at !== i) index.set(code, [at, i]);
          } else if (at[at.length - 1] !== i) at.push(i);
        }
      }
      this.keys = keys;
      this.scanIndex = index;
    }
    return { keys: this.keys, scanIndex: this.scanIndex };
  }

  search(text: string): void {
    this.searchText.set(text);
    this.page.set(1);
  }

  /** A page outside the list is ignored. */
  changePage(n: number): void {
    if (n >= 1 && n <= this.pageCount()) this.page.set(n);
  }

  /** First listed product (after the search) that the code names, ignoring case. */
  findScanned(code: string): PosProduct | undefined {
    const wanted = code.toLowerCase();
    if (!wanted) return undefined;
    const { keys, scanIndex } = this.prepared();
    const at = scanIndex.get(wanted);
    if (at === undefined) return undefined;
    const filter = this.searchText().toLowerCase();
    const all = this.all();
    for (const i of typeof at === 'number' ? [at] : at) {
      if (!filter || keys[i].includes(filter)) return all[i];
    }
    return undefined;
  }
}
