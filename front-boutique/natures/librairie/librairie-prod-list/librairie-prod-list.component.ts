import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { PagerComponent } from '../../../sales/shared/pager/pager.component';
import { pageCount, pageSlice } from '../../../sales/shared/paging';
import { NatureProducts } from '../../nature-products';
import { bookOf, matchesBook } from '../book';

/** The bookshop's catalogue as covers, searched by title, author or ISBN as one types. */
@Component({
  selector: 'app-librairie-prod-list',
  imports: [DecimalPipe, RouterLink, PagerComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './librairie-prod-list.component.html',
  styleUrl: './librairie-prod-list.component.scss',
})
export class LibrairieProdListComponent implements OnInit {
  private readonly catalogue = new NatureProducts();
  protected readonly natureLoader = inject(NatureLoaderService);

  private readonly products = this.catalogue.list;
  protected readonly search = signal('');
  protected readonly page = signal(1);
  private readonly found = computed(() => this.products().filter((p) => matchesBook(p, this.search())));
  protected readonly pages = computed(() => pageCount(this.found().length));
  protected readonly shown = computed(() => pageSlice(this.found(), this.page()).map((p) => ({ p, book: bookOf(p) })));

  ngOnInit(): void {
    this.catalogue.load();
  }

  protected onSearch(text: string): void {
    this.search.set(text);
    this.page.set(1);
  }
}
