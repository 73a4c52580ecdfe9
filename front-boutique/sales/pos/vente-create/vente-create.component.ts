import { DatePipe, DecimalPipe } from '@angular/common';
import { Component, ElementRef, HostListener, OnInit, inject, viewChild } from '@angular/core';
import { FormControl, FormGroup, FormsModule, ReactiveFormsModule } from '@angular/forms';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { KeptValueDirective } from '../../shared/kept-value/kept-value.directive';
import { PagerComponent } from '../../shared/pager/pager.component';
import { PAGE_SIZE, pageCount, pageSlice } from '../../shared/paging';
import { ScanDetector, findScanned } from '../barcode-scanner';
import {
  AMOUNT_PRESETS,
  MoyenPaiement,
  PAYMENT_METHODS,
  PERCENT_PRESETS,
  SaleForm,
  TypePaiement,
  monnaieRendue,
  proformaRequest,
  resteDu,
  saleDateNow,
  saleRequest,
  typePaiementFor,
} from '../payment';
import { PAYMENT_PICTURES } from '../payment-pictures';
import { SaleReply, invoiceRoute, offlineSaleToast } from '../sale-outcome';
import { CartLine, PosCart, PosProduct, PricingMode, RemiseType, basePrice, lineTotal, stockOf } from '../pos-cart';
import { scanBeep } from '../scan-beep';

interface Confirmation {
  title: string;
  message: string;
  action: () => void;
}

const FIELD_TAGS = new Set(['INPUT', 'TEXTAREA', 'SELECT']);

/** The counter: pick products by click or scan, take the payment, record the sale. */
@Component({
  selector: 'app-vente-create',
  imports: [DecimalPipe, DatePipe, FormsModule, ReactiveFormsModule, PagerComponent, KeptValueDirective],
  templateUrl: './vente-create.component.html',
  styleUrl: './vente-create.component.scss',
})
export class VenteCreateComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);
  private readonly auth = inject(AuthService);
  protected readonly natureLoader = inject(NatureLoaderService);

  private readonly searchInput = viewChild<ElementRef<HTMLInputElement>>('searchInput');

  protected readonly paymentMethods = PAYMENT_METHODS;
  protected readonly paymentPictures = PAYMENT_PICTURES;
  protected readonly amountPresets = AMOUNT_PRESETS;
  protected readonly percentPresets = PERCENT_PRESETS;
  protected readonly lineTotal = lineTotal;
  protected readonly stockOf = stockOf;

  /** Untouched copy of the boutique's products and the filtered list shown. */
  private allProduits: PosProduct[] = [];
  protected produits: PosProduct[] = [];
  protected page = 1;
  protected searchText = '';

  protected readonly cart = new PosCart();
  /** Value shown in the global discount field (amount or percent). */
  protected globalReduction = 0;

  protected typePaiement: TypePaiement = 'contant';
  protected moyenPaiement: MoyenPaiement = 'especes';
  protected montantRecu: number | null = 0;
  protected montantAvance: number | null = 0;
  protected date = saleDateNow();
  protected showDatePicker = false;

  protected readonly clientForm = new FormGroup({
    client_nom: new FormControl<string>(''),
    numero: new FormControl<string>(''),
    adresse: new FormControl<string>(''),
  });

  protected showCart = false;
  protected showHelp = false;
  protected confirmation: Confirmation | null = null;

  private readonly scanner = new ScanDetector();
  /** A sale or proforma is on its way: the overlay stops clicks, this stops F4 and scans. */
  private posting = false;

  private get invoiceRoute(): string {
    return invoiceRoute(this.auth);
  }

  ngOnInit(): void {
    this.loadProduits(true);
  }

  // ----- product table -----

  private loadProduits(withOverlay: boolean): void {
    if (withOverlay) this.busy.show('Traitement du flux transactionnel...');
    this.data
      .getAll<PosProduct[]>(EndpointCatalogue.PRODUITS)
      .subscribe({
        next: (list) => {
          this.allProduits = Array.isArray(list) ? list : [];
          this.filter(this.searchText);
          this.busy.hide();
        },
        error: () => {
          this.busy.hide();
          this.toastr.error('Erreur de chargement des produits');
        },
      });
  }

  private filter(text: string): void {
    const wanted = text.toLowerCase();
    this.produits = wanted
      ? this.allProduits.filter(
          (p) =>
            (p.nom ?? '').toLowerCase().includes(wanted) ||
            (p.reference ?? '').toLowerCase().includes(wanted) ||
            (p.categorie?.nom ?? '').toLowerCase().includes(wanted),
        )
      : this.allProduits;
    this.page = 1;
  }

  applyFilter(event: Event): void {
    this.searchText = (event.target as HTMLInputElement).value;
    this.filter(this.searchText);
  }

  changePage(n: number): void {
    if (n >= 1 && n <= this.pageCount) this.page = n;
  }

  protected get pageCount(): number {
    return pageCount(this.produits.length);
  }

  protected get pageRows(): PosProduct[] {
    return pageSlice(this.produits, this.page, PAGE_SIZE);
  }

  protected price(p: PosProduct): number {
    return basePrice(p, this.cart.pricingMode);
  }

  protected inCart(p: PosProduct): boolean {
    return this.cart.has(p);
  }

  protected imageOf(p: PosProduct): string {
    return this.natureLoader.getProductImage(p.image);
  }

  protected onImageError(event: Event): void {
    const img = event.target as HTMLImageElement;
    const fallback = this.natureLoader.getDefaultProductImage();
    if (img.src !== fallback) img.src = fallback;
  }

  protected stockClass(p: PosProduct): string {
    const q = stockOf(p);
    return q > 10 ? 'success' : q >= 1 ? 'warning' : 'danger';
  }

  // ----- cart -----

  onStock(p: PosProduct): void {
    switch (this.cart.add(p)) {
      case 'added':
        this.toastr.success(`${p.nom} ajouté au panier`);
        break;
      case 'insufficient':
        this.toastr.warning('Stock insuffisant');
        break;
      case 'out-of-stock':
        this.toastr.error('Rupture de stock');
        break;
    }
    this.syncDiscountField();
  }

  onAdd(p: PosProduct): void {
    this.onStock(p);
  }

  onRemove(p: PosProduct): void {
    this.cart.removeOne(p);
    this.syncDiscountField();
  }

  onDelete(p: PosProduct): void {
    this.cart.delete(p);
    this.syncDiscountField();
  }

  onQuantityChange(p: PosProduct, quantity: unknown): void {
    if (this.cart.setQuantity(p, quantity) === 'clamped') {
      this.toastr.warning(`Stock insuffisant. Disponible : ${stockOf(p)}`);
    }
    this.syncDiscountField();
  }

  onDiscountChange(line: CartLine, amount: unknown): void {
    line.remise_unitaire = Number(amount);
    this.cart.recompute();
    this.syncDiscountField();
  }

  onSurplusChange(line: CartLine, amount: unknown): void {
    line.surplus_unitaire = Number(amount);
    this.cart.recompute();
    this.syncDiscountField();
  }

  changePricingMode(mode: PricingMode): void {
    this.cart.setPricingMode(mode);
    this.syncDiscountField();
    this.toastr.info(`Mode tarification : ${mode === 'gros' ? 'Grossiste' : 'Détail'}`);
  }

  // ----- global discount -----

  setRemiseType(type: RemiseType): void {
    this.cart.setRemiseType(type);
    this.globalReduction = type === 'pourcentage' ? this.cart.remisePourcentage : this.cart.reduction;
  }

  onGlobalReductionChange(amount: unknown): void {
    this.cart.setGlobalReduction(amount);
    this.globalReduction = this.cart.reduction;
  }

  onPourcentageReductionChange(pct: unknown): void {
    this.cart.setPourcentage(pct);
    this.globalReduction = this.cart.remisePourcentage;
  }

  setPourcentagePreset(pct: number): void {
    this.onPourcentageReductionChange(pct);
  }

  /** The amount field always shows the whole discount after a recomputation. */
  private syncDiscountField(): void {
    this.globalReduction = this.cart.remiseType === 'pourcentage' ? this.cart.remisePourcentage : this.cart.reduction;
  }

  // ----- payment -----

  setPaymentMethod(code: MoyenPaiement): void {
    this.moyenPaiement = code;
    this.typePaiement = typePaiementFor(code);
    // On credit what is received is the down payment: an amount left from a paid method means nothing.
    if (this.typePaiement === 'credit') this.montantRecu = 0;
    else if (!Number(this.montantRecu)) this.montantRecu = this.cart.montantTotal;
  }

  setMontantRecuPreset(amount: number): void {
    this.montantRecu = amount === 0 ? this.cart.montantTotal : amount;
  }

  protected get monnaieRendue(): number {
    return monnaieRendue(this.typePaiement, this.montantRecu, this.cart.montantTotal);
  }

  protected get resteDu(): number {
    return resteDu(this.cart.montantTotal, this.montantAvance);
  }

  protected get recu(): number {
    return Number(this.montantRecu) || 0;
  }

  protected onDatePicked(value: string): void {
    if (value) this.date = value;
  }

  // ----- posting -----

  private form(): SaleForm {
    const v = this.clientForm.value;
    return {
      lines: this.cart.lines,
      montantTotal: this.cart.montantTotal,
      date: this.date,
      reduction: this.cart.reduction,
      totalSurplus: this.cart.totalSurplus,
      clientNom: v.client_nom ?? '',
      numero: v.numero ?? null,
      adresse: v.adresse ?? null,
      typePaiement: this.typePaiement,
      moyenPaiement: this.moyenPaiement,
      montantRecu: this.montantRecu,
      montantAvance: this.montantAvance,
    };
  }

  /** Shows the overlay and holds further posts until `endPosting`. */
  private startPosting(): boolean {
    if (this.posting) return false;
    if (!this.cart.lines.length) {
      this.toastr.error('Le panier est vide');
      return false;
    }
    this.posting = true;
    this.busy.show('Traitement du flux transactionnel...');
    return true;
  }

  private endPosting(): void {
    this.posting = false;
    this.busy.hide();
  }

  onVente(): void {
    if (!this.startPosting()) return;
    const typePaiement = this.typePaiement;
    this.data
      .add<SaleReply>(EndpointCatalogue.VENTES, saleRequest(this.form()))
      .subscribe({
        next: (reply) => {
          this.endPosting();
          this.showCart = false;
          if (reply?.is_offline) {
            this.toastr.success(...offlineSaleToast(reply));
            this.loadProduits(false);
            this.resetForm();
            return;
          }
          if (typePaiement === 'contant') {
            this.confirmation = {
              title: 'Vente Réussie',
              message: 'La transaction a été enregistrée. Voulez-vous générer la facture client maintenant ?',
              action: () => this.router.navigate([this.invoiceRoute, reply.factID]),
            };
          } else {
            this.router.navigate(['/credits/detail', reply.venteID]);
          }
          this.resetForm();
        },
        error: () => {
          this.endPosting();
          this.toastr.error('Erreur lors de la validation');
        },
      });
  }

  onProforma(): void {
    if (!this.startPosting()) return;
    this.data
      .add<SaleReply>(EndpointCatalogue.VENTES, proformaRequest(this.form()))
      .subscribe({
        next: (reply) => {
          this.endPosting();
          this.toastr.success('Bordereau / Pro-forma généré');
          this.showCart = false;
          this.router.navigate(['/credits/detail', reply.venteID]);
          this.resetForm();
        },
        error: () => {
          this.endPosting();
          this.toastr.error('Erreur génération pro-forma');
        },
      });
  }

  resetForm(): void {
    this.cart.reset();
    this.globalReduction = 0;
    this.montantRecu = 0;
    this.montantAvance = 0;
    this.clientForm.reset({ client_nom: '', numero: '', adresse: '' });
  }

  viderPanier(): void {
    if (!this.cart.lines.length) return;
    this.confirmation = {
      title: 'Vider le panier ?',
      message: 'Voulez-vous supprimer tous les articles du panier en cours ?',
      action: () => {
        this.cart.clear();
        this.syncDiscountField();
        this.toastr.info('Panier vidé');
      },
    };
  }

  protected confirm(): void {
    const pending = this.confirmation;
    pending?.action();
    this.confirmation = null;
  }

  // ----- keyboard and scanner -----

  @HostListener('document:keydown', ['$event'])
  handleBarcodeScan(event: KeyboardEvent): void {
    // The cart being posted is reset by the reply: nothing may be added to it or posted again.
    if (this.posting) return;
    switch (event.key) {
      case 'F1':
        event.preventDefault();
        this.showHelp = !this.showHelp;
        return;
      case 'F2': {
        event.preventDefault();
        const input = this.searchInput()?.nativeElement;
        input?.focus();
        input?.select();
        return;
      }
      case 'F3':
        event.preventDefault();
        this.showCart = !this.showCart;
        return;
      case 'F4':
        event.preventDefault();
        if (this.showCart) this.onVente();
        else this.showCart = true;
        return;
      case 'F8':
        event.preventDefault();
        this.viderPanier();
        return;
      case 'Escape':
        if (this.showHelp) this.showHelp = false;
        else if (this.showCart) this.showCart = false;
        else if (this.confirmation) this.confirmation = null;
        return;
    }
    const active = document.activeElement;
    const inField = !!active && FIELD_TAGS.has(active.tagName);
    const step = this.scanner.feed(event.key, Date.now(), inField);
    if (step.preventDefault) event.preventDefault();
    if (step.code !== undefined) this.processScan(step.code);
  }

  private processScan(code: string): void {
    const product = findScanned(this.produits, code);
    if (product) {
      scanBeep(true);
      this.toastr.success(`Scanné : ${product.nom}`, 'Code-barres');
      this.onStock(product);
    } else {
      scanBeep(false);
      this.toastr.warning(`Aucun article trouvé pour : "${code}"`, 'Article inconnu');
    }
  }

  protected trackLine(_: number, l: CartLine): number | string {
    return l.produits.id;
  }
}
