import { DecimalPipe } from '@angular/common';
import { Component, computed, inject, input } from '@angular/core';
import { RouterLink } from '@angular/router';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { TopVente } from '../product.model';

/** The four best-selling products of the boutique. */
@Component({
  selector: 'app-top-sales',
  imports: [DecimalPipe, RouterLink],
  template: `
    @if (top().length) {
      <section class="kv-top">
        <header>
          <div>
            <h3>Top Vente des Produits</h3>
            <small class="kv-muted">Articles les plus performants</small>
          </div>
          <span class="kv-tag"> Performances Globales </span>
        </header>
        <div class="kv-top-grid">
          @for (t of top(); track t.produit.id) {
            <a class="kv-top-card" [routerLink]="['../detail', t.produit.id]">
              <img [src]="natureLoader.getProductImage(t.produit.image)" alt="" />
              <span class="kv-top-badge"> TOP </span>
              <strong>{{ t.produit.nom }}</strong>
              <small class="kv-muted">{{ t.produit.description || 'Aucune description' }}</small>
              <div class="kv-top-figures">
                <span
                  >Vendu <b>{{ t.total_quantite }} {{ unitLabel() }}</b></span
                >
                <span
                  >Revenu <b>{{ t.prix_unitaire * t.total_quantite | number: '1.0' }} F</b></span
                >
              </div>
            </a>
          }
        </div>
      </section>
    }
  `,
  styles: `
    .kv-top {
      margin-bottom: 1rem;
    }
    header {
      display: flex;
      justify-content: space-between;
      align-items: center;
      margin-bottom: 0.6rem;
    }
    h3 {
      margin: 0;
      font-size: 1rem;
    }
    .kv-muted {
      color: var(--kv-text-muted);
    }
    .kv-tag {
      font-size: 0.7rem;
      font-weight: 700;
      padding: 0.15rem 0.5rem;
      border-radius: 999px;
      background: var(--kv-accent-soft);
      color: var(--kv-accent);
    }
    .kv-top-grid {
      display: grid;
      grid-template-columns: repeat(auto-fit, minmax(200px, 1fr));
      gap: 0.75rem;
    }
    .kv-top-card {
      position: relative;
      display: flex;
      flex-direction: column;
      gap: 0.25rem;
      background: var(--kv-surface);
      border: 1px solid var(--kv-border);
      border-radius: 14px;
      padding: 0.8rem;
      text-decoration: none;
      color: var(--kv-text);
      box-shadow: var(--kv-shadow);
    }
    .kv-top-card img {
      width: 48px;
      height: 48px;
      border-radius: 10px;
      object-fit: cover;
    }
    .kv-top-badge {
      position: absolute;
      top: 0.6rem;
      right: 0.6rem;
      font-size: 0.65rem;
      font-weight: 800;
      background: var(--kv-accent);
      color: #fff;
      border-radius: 6px;
      padding: 0.1rem 0.4rem;
    }
    .kv-top-figures {
      display: flex;
      justify-content: space-between;
      font-size: 0.8rem;
      margin-top: 0.3rem;
    }
  `,
})
export class TopSalesComponent {
  protected readonly natureLoader = inject(NatureLoaderService);
  readonly entries = input<TopVente[]>([]);
  readonly unitLabel = input('Unités');
  protected readonly top = computed(() =>
    this.entries()
      .filter((t) => t?.produit)
      .slice(0, 4),
  );
}
