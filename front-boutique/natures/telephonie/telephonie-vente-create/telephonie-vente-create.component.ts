import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { saleDateNow, saleRequest, TypePaiement } from '../../../sales/pos/payment';
import { basePrice, PosProduct, stockOf } from '../../../sales/pos/pos-cart';
import { invoiceRoute, offlineSaleToast, SaleReply } from '../../../sales/pos/sale-outcome';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { PagerComponent } from '../../../sales/shared/pager/pager.component';
import { pageCount, pageSlice } from '../../../sales/shared/paging';
import { DeviceCart, DeviceLine, imeiProblem, sentLines } from '../device-cart';

/** Phones at the counter: every unit sold carries its IMEI, typed or scanned before recording. */
@Component({
  selector: 'app-telephonie-vente-create',
  imports: [DecimalPipe, FormsModule, PagerComponent, ConfirmDialogComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './telephonie-vente-create.component.html',
  styleUrl: './telephonie-vente-create.component.scss',
})
export class TelephonieVenteCreateComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);
  private readonly auth = inject(AuthService);
  private readonly natureLoader = inject(NatureLoaderService);

  private readonly date = saleDateNow();
  private readonly cart = new DeviceCart();
  private readonly products = signal<PosProduct[]>([]);
  protected readonly search = signal('');
  protected readonly shown = computed(() => {
    const wanted = this.search().toLowerCase();
    return wanted
      ? this.products().filter((p) => [p.nom, p.reference, p.categorie?.nom].some((v) => (v ?? '').toLowerCase().includes(wanted)))
      : this.products();
  });
  protected readonly page = signal(1);
  protected readonly pages = computed(() => pageCount(this.shown().length));
  protected readonly pageRows = computed(() => pageSlice(this.shown(), this.page()));
  protected readonly lines = signal<DeviceLine[]>([]);
  protected readonly total = signal(0);
  protected readonly panelOpen = signal(false);
  protected readonly client = { nom: signal(''), numero: signal(''), adresse: signal('') };
  protected readonly typePaiement = signal<TypePaiement>('contant');
  protected readonly invoiceOffer = signal<SaleReply | null>(null);
  protected readonly stockOf = stockOf;

  ngOnInit(): void {
    this.busy.show('Traitement de la vente téléphonie...');
    this.data.getAll<PosProduct[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => {
        this.products.set(Array.isArray(list) ? list : []);
        this.busy.hide();
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur de chargement des produits');
      },
    });
  }

  protected price(p: PosProduct): number {
    return basePrice(p, 'detail');
  }

  protected imageOf(p: PosProduct): string | null {
    return p.image ? this.natureLoader.getProductImage(p.image) : null;
  }

  protected inCart(p: PosProduct): boolean {
    return this.lines().some((l) => l.produits.id === p.id);
  }

  protected searchFor(text: string): void {
    this.search.set(text);
    this.page.set(1);
  }

  protected goTo(page: number): void {
    if (page >= 1 && page <= this.pages()) this.page.set(page);
  }

  private refresh(): void {
    this.lines.set(this.cart.lines());
    this.total.set(this.cart.total);
  }

  protected add(p: PosProduct): void {
    const outcome = this.cart.add(p);
    if (outcome === 'insufficient') this.toastr.warning('Stock insuffisant');
    else if (outcome === 'out-of-stock') this.toastr.error('Rupture de stock');
    else if (outcome === 'added') this.toastr.success(`${p.nom} ajouté au panier`);
    this.refresh();
  }

  protected remove(line: DeviceLine): void {
    this.cart.delete(line.produits);
    this.refresh();
  }

  protected setImei(line: DeviceLine, unit: number, imei: string): void {
    this.cart.setImei(line.produits, unit, imei);
    this.lines.set(this.cart.lines());
  }

  protected record(): void {
    const lines = this.lines();
    if (!lines.length) {
      this.toastr.error('Le panier est vide');
      return;
    }
    const problem = imeiProblem(lines);
    if (problem) {
      this.toastr.error(problem);
      return;
    }
    const type = this.typePaiement();
    const body = saleRequest({
      lines: sentLines(lines),
      montantTotal: this.total(),
      date: this.date,
      reduction: 0,
      totalSurplus: 0,
      clientNom: this.client.nom(),
      numero: this.client.numero() || null,
      adresse: this.client.adresse() || null,
      typePaiement: type,
      moyenPaiement: type === 'credit' ? 'credit' : 'especes',
      montantRecu: type === 'credit' ? 0 : this.total(),
      montantAvance: 0,
    });
    this.busy.show('Traitement de la vente téléphonie...');
    this.data.add<SaleReply>(EndpointCatalogue.VENTES, body).subscribe({
      next: (reply) => {
        this.busy.hide();
        this.panelOpen.set(false);
        this.clear();
        // Queued offline there is no invoice yet: say so and stay.
        if (reply?.is_offline) this.toastr.success(...offlineSaleToast(reply));
        else if (type === 'contant') this.invoiceOffer.set(reply);
        else this.router.navigate(['/credits/detail', reply.venteID]);
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur lors de la validation');
      },
    });
  }

  protected openInvoice(): void {
    const reply = this.invoiceOffer();
    this.invoiceOffer.set(null);
    if (reply) this.router.navigate([invoiceRoute(this.auth), reply.factID]);
  }

  private clear(): void {
    this.cart.reset();
    this.refresh();
    this.client.nom.set('');
    this.client.numero.set('');
    this.client.adresse.set('');
    this.typePaiement.set('contant');
  }
}
