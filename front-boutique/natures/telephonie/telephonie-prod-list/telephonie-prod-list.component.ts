import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { RouterLink } from '@angular/router';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { NatureProducts } from '../../nature-products';
import { Produit } from '../../../sales/products/product.model';
import { deviceOf, searchDevices } from '../device';

/** The device catalogue: brand, model, memory and IMEI of every terminal. */
@Component({
  selector: 'app-telephonie-prod-list',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './telephonie-prod-list.component.html',
  styleUrl: './telephonie-prod-list.component.scss',
})
export class TelephonieProdListComponent implements OnInit {
  private readonly catalogue = new NatureProducts();
  private readonly natureLoader = inject(NatureLoaderService);

  private readonly products = this.catalogue.list;
  protected readonly search = signal('');
  protected readonly shown = computed(() => searchDevices(this.products(), this.search()));
  protected readonly count = computed(() => this.products().length);
  protected readonly deviceOf = deviceOf;

  ngOnInit(): void {
    this.catalogue.load();
  }

  protected imageOf(p: Produit): string {
    return this.natureLoader.getProductImage(p.image);
  }
}
