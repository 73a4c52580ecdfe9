import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { PagerComponent } from '../../../sales/shared/pager/pager.component';
import { pageCount, pageSlice } from '../../../sales/shared/paging';
import { NatureProducts } from '../../nature-products';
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
  private readonly catalogue = new NatureProducts();
  protected readonly natureLoader = inject(NatureLoaderService);

  private readonly products = this.catalogue.list;
  protected readonly chosenPage = signal(1);
  protected readonly pages = computed(() => pageCount(this.products().length));
  /** A deletion may empty the last page: stay on the last one left. */
  protected readonly page = computed(() => Math.min(this.chosenPage(), Math.max(1, this.pages())));
  protected readonly shown = computed(() => {
    const now = Date.now();
    return pageSlice(this.products(), this.page()).map((p) => ({
      p,
      food: foodOf(p),
      date: expiryTime(p),
      state: expiryState(p, now),
    }));
  });
  protected readonly deleting = this.catalogue.deleting;
  protected readonly expiryDay = expiryDay;

  ngOnInit(): void {
    this.catalogue.load();
  }

  protected confirmDelete(): void {
    this.catalogue.confirmDelete();
  }
}
