import { DatePipe, DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { ActivatedRoute, RouterLink } from '@angular/router';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { Produit, stockQuantite } from '../product.model';
import { isOutgoing } from './movement-direction';

const MOVEMENT_TYPES: Record<string, { label: string; tone: string }> = {
  ajout: { label: 'Réapprovisionnement', tone: 'success' },
  vente: { label: 'Vente', tone: 'danger' },
  retour: { label: 'Retour', tone: 'accent' },
};

/** One product: stock, prices, technical sheet, nature attributes and movement history. */
@Component({
  selector: 'app-prod-detail',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [DecimalPipe, DatePipe, RouterLink],
  templateUrl: './prod-detail.component.html',
  styleUrl: './prod-detail.component.scss',
})
export class ProdDetailComponent implements OnInit {
  private readonly route = inject(ActivatedRoute);
  private readonly data = inject(DataService);
  private readonly auth = inject(AuthService);
  protected readonly natureLoader = inject(NatureLoaderService);

  protected readonly produit = signal<Produit | null>(null);
  protected readonly canViewFinancials = this.auth.canViewFinancials();
  protected readonly slug = this.natureLoader.getCurrentNature()?.slug ?? 'default';
  protected readonly isOutgoing = isOutgoing;

  ngOnInit(): void {
    const id = this.route.snapshot.paramMap.get('desc') ?? '';
    this.data
      .getById<Produit>(`${EndpointCatalogue.PRODUITS}/editProd`, id)
      .subscribe({
        next: (p) => this.produit.set(p && typeof p === 'object' ? p : null),
        error: (err) => console.error(err),
      });
  }

  protected readonly quantite = computed(() => {
    const p = this.produit();
    return p ? stockQuantite(p) : 0;
  });

  protected readonly gauge = computed(() => Math.min(100, Math.max(0, this.quantite())));

  protected readonly marge = computed(() => Number(this.produit()?.stock?.prix_vente ?? 0) - Number(this.produit()?.stock?.prix_achat ?? 0));

  /** The last restock, not the last change of the stock row (a sale changes it too). */
  protected readonly lastRestock = computed(() => this.produit()?.stock?.date_reapprovisionnement ?? null);

  protected config(key: string): string {
    const value = this.produit()?.config?.[key];
    return value === null || value === undefined ? '' : String(value);
  }

  protected tailles(): string {
    const t = this.produit()?.config?.['tailles'];
    return Array.isArray(t) ? t.join(', ') : this.config('tailles');
  }

  /** Day of the last replenishment with the month in French ("16 déc. 2026"). */
  protected restockDay(at: string | null | undefined): string {
    if (!at) return 'N/A';
    const day = new Date(at);
    return Number.isNaN(day.getTime()) ? 'N/A' : day.toLocaleDateString('fr-FR', { day: '2-digit', month: 'short', year: 'numeric' });
  }

  protected movementType(type: string): { label: string; tone: string } {
    return MOVEMENT_TYPES[type] ?? { label: type, tone: 'neutral' };
  }
}
