import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, inject, input, output } from '@angular/core';
import { RouterLink } from '@angular/router';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { TopProduit } from '../dashboard.model';
import { topBarWidth } from '../dashboard-figures';

/** "Top Sellers": the best-selling products with their rank, units and revenue. */
@Component({
  selector: 'app-dashboard-top-sellers',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  template: `
    <div class="kv-card kv-top">
      <div class="kv-card-head">
        <div>
          <h3>Top Sellers</h3>
          <p class="kv-muted">Meilleurs produits vendus</p>
        </div>
        <div class="kv-toggle">
          <button type="button" [class.active]="size() === 5" (click)="sizeChange.emit(5)">5</button>
          <button type="button" [class.active]="size() === 10" (click)="sizeChange.emit(10)">10</button>
        </div>
      </div>
      <p class="kv-muted kv-top-label">Les {{ size() }} Meilleures Ventes</p>
      <ol class="kv-top-list">
        @for (p of produits(); track $index; let i = $index) {
          <li>
            <span class="kv-rank" [class.gold]="i === 0" [class.silver]="i === 1" [class.bronze]="i === 2">{{
              i + 1
            }}</span>
            <img class="kv-thumb" [src]="image(p)" alt="" />
            <div class="kv-top-body">
              <div class="kv-top-line">
                <strong>{{ p.produit.nom }}</strong>
                <span>{{ p.prix_unitaire * p.total_quantite | number: '1.0-0' }} F</span>
              </div>
              <span class="kv-muted">{{ p.total_quantite | number: '1.0' }} vendus</span>
              <div class="kv-bar"><div [style.width.%]="barWidth(p.total_quantite)"></div></div>
            </div>
          </li>
        } @empty {
          <li class="kv-empty">Aucune vente enregistrée</li>
        }
      </ol>
      <a class="kv-btn kv-top-all" [routerLink]="catalogueLink()">Gérer le catalogue complet</a>
    </div>
  `,
  styleUrl: './top-sellers.component.scss',
})
export class TopSellersComponent {
  private readonly natureLoader = inject(NatureLoaderService);
  readonly produits = input.required<TopProduit[]>();
  readonly size = input.required<5 | 10>();
  readonly catalogueLink = input.required<string>();
  readonly sizeChange = output<5 | 10>();
  protected readonly barWidth = topBarWidth;

  protected image(p: TopProduit): string {
    return p.produit.image || this.natureLoader.getDefaultProductImage();
  }
}
