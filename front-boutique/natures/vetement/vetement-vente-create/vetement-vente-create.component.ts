import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { saleDateNow, TypePaiement } from '../../../sales/pos/payment';
import { stockOf } from '../../../sales/pos/pos-cart';
import { cartProblem, cartTotal, ClothingLine, clothingLine, clothingSaleRequest, isFabric, withQuantity } from '../fabric';

type Article = ClothingLine['produits'];

/** The clothing counter: ready-to-wear by the piece, fabrics by the metre at their lot price. */
@Component({
  selector: 'app-vetement-vente-create',
  imports: [DecimalPipe, FormsModule],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './vetement-vente-create.component.html',
  styleUrl: './vetement-vente-create.component.scss',
})
export class VetementVenteCreateComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly natureLoader = inject(NatureLoaderService);

  private readonly date = saleDateNow();
  private readonly articles = signal<Article[]>([]);
  protected readonly search = signal('');
  protected readonly shown = computed(() => {
    const wanted = this.search().toLowerCase();
    return this.articles().filter((p) => [p.nom, p.reference].some((v) => (v ?? '').toLowerCase().includes(wanted)));
  });
  protected readonly lines = signal<ClothingLine[]>([]);
  protected readonly total = computed(() => cartTotal(this.lines()));
  protected readonly panelOpen = signal(false);
  protected readonly client = { nom: signal(''), numero: signal(''), adresse: signal('') };
  protected readonly typePaiement = signal<TypePaiement>('contant');
  protected readonly isFabric = isFabric;
  protected readonly stockOf = stockOf;

  ngOnInit(): void {
    this.load();
  }

  private load(): void {
    this.busy.show('Chargement de la caisse mode...');
    this.data.getAll<Article[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => {
        this.articles.set(Array.isArray(list) ? list : []);
        this.busy.hide();
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur de chargement des produits');
      },
    });
  }

  protected imageOf(p: Article): string | null {
    return p.image ? this.natureLoader.getProductImage(p.image) : null;
  }

  protected inCart(p: Article): boolean {
    return this.lines().some((l) => l.produits.id === p.id);
  }

  protected add(p: Article): void {
    if (this.inCart(p) || stockOf(p) <= 0) return;
    this.lines.update((lines) => [...lines, clothingLine(p)]);
    this.toastr.success(`${p.nom} ajouté au panier`);
  }

  protected setQuantity(line: ClothingLine, typed: unknown): void {
    this.lines.update((lines) => lines.map((l) => (l.produits.id === line.produits.id ? withQuantity(l, typed) : l)));
  }

  protected remove(line: ClothingLine): void {
    this.lines.update((lines) => lines.filter((l) => l.produits.id !== line.produits.id));
  }

  protected record(): void {
    const problem = cartProblem(this.lines());
    if (problem) {
      this.toastr.error(problem);
      return;
    }
    const client = { nom: this.client.nom(), numero: this.client.numero(), adresse: this.client.adresse() };
    this.busy.show('Chargement de la caisse mode...');
    this.data.add(EndpointCatalogue.VENTES, clothingSaleRequest(this.lines(), client, this.typePaiement(), this.date)).subscribe({
      // Queued offline, the sale was checked like an online one: it counts as recorded.
      next: () => {
        this.busy.hide();
        this.panelOpen.set(false);
        this.toastr.success('Vente enregistrée avec succès');
        this.lines.set([]);
        this.client.nom.set('');
        this.client.numero.set('');
        this.client.adresse.set('');
        this.load();
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur lors de la validation');
      },
    });
  }
}
