import { ChangeDetectionStrategy, Component, DestroyRef, NgZone, OnInit, inject, signal, viewChild } from '@angular/core';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { AuthService } from '../../../core/auth/auth.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { ScanDetector } from '../barcode-scanner';
import { proformaRequest, saleRequest } from '../payment';
import { PaymentStore } from '../payment.store';
import { PosCartPanelComponent } from '../pos-cart-panel/pos-cart-panel.component';
import { PosCatalogue } from '../pos-catalogue';
import { PosProduct } from '../pos-cart';
import { PosCartStore } from '../pos-cart.store';
import { PosKeyTarget, posShortcut } from '../pos-keymap';
import { PosPaymentPanelComponent } from '../pos-payment-panel/pos-payment-panel.component';
import { PosProductTableComponent } from '../pos-product-table/pos-product-table.component';
import { SaleReply, invoiceRoute, offlineSaleToast } from '../sale-outcome';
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
  imports: [PosProductTableComponent, PosCartPanelComponent, PosPaymentPanelComponent],
  providers: [PosCatalogue, PosCartStore, PaymentStore],
  templateUrl: './vente-create.component.html',
  styleUrl: './vente-create.component.scss',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class VenteCreateComponent implements OnInit, PosKeyTarget {
  private readonly data = inject(DataService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);
  private readonly auth = inject(AuthService);
  private readonly zone = inject(NgZone);

  protected readonly catalogue = inject(PosCatalogue);
  protected readonly cart = inject(PosCartStore);
  private readonly payment = inject(PaymentStore);
  private readonly table = viewChild.required(PosProductTableComponent);

  protected readonly showCart = signal(false);
  protected readonly showHelp = signal(false);
  protected readonly confirmation = signal<Confirmation | null>(null);

  private readonly scanner = new ScanDetector();
  /** A sale or proforma is on its way: the overlay stops clicks, this stops F4 and scans. */
  private posting = false;

  constructor() {
    // Most keys only feed the scan buffer: listening outside the zone spares a check of the page for each.
    const onKey = (event: KeyboardEvent) => this.handleBarcodeScan(event);
    this.zone.runOutsideAngular(() => document.addEventListener('keydown', onKey));
    inject(DestroyRef).onDestroy(() => document.removeEventListener('keydown', onKey));
  }

  ngOnInit(): void {
    this.loadProduits(true);
  }

  private loadProduits(withOverlay: boolean): void {
    if (withOverlay) this.busy.show('Traitement du flux transactionnel...');
    this.data.getAll<PosProduct[]>(EndpointCatalogue.PRODUITS).subscribe({
      next: (list) => {
        this.catalogue.load(Array.isArray(list) ? list : []);
        this.busy.hide();
        // Search and scan keys once the first rows are painted, so neither waits for them.
        this.zone.runOutsideAngular(() => requestAnimationFrame(() => setTimeout(() => this.catalogue.prepare())));
      },
      error: () => {
        this.busy.hide();
        this.toastr.error('Erreur de chargement des produits');
      },
    });
  }

  /** One unit more of a product: row click, row button, plus button of its line, or scan. */
  protected onStock(p: PosProduct): void {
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
  }

  // ----- posting -----

  /** Shows the overlay and holds further posts until `endPosting`. */
  private startPosting(): boolean {
    if (this.posting) return false;
    if (!this.cart.count()) {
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

  protected onVente(): void {
    if (!this.startPosting()) return;
    const typePaiement = this.payment.typePaiement();
    this.data.add<SaleReply>(EndpointCatalogue.VENTES, saleRequest(this.payment.saleForm())).subscribe({
      next: (reply) => {
        this.endPosting();
        this.showCart.set(false);
        if (reply?.is_offline) {
          this.toastr.success(...offlineSaleToast(reply));
          this.loadProduits(false);
          this.resetForm();
          return;
        }
        if (typePaiement === 'contant') {
          this.confirmation.set({
            title: 'Vente Réussie',
            message: 'La transaction a été enregistrée. Voulez-vous générer la facture client maintenant ?',
            action: () => this.router.navigate([invoiceRoute(this.auth), reply.factID]),
          });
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

  protected onProforma(): void {
    if (!this.startPosting()) return;
    this.data.add<SaleReply>(EndpointCatalogue.VENTES, proformaRequest(this.payment.saleForm())).subscribe({
      next: (reply) => {
        this.endPosting();
        this.toastr.success('Bordereau / Pro-forma généré');
        this.showCart.set(false);
        this.router.navigate(['/credits/detail', reply.venteID]);
        this.resetForm();
      },
      error: () => {
        this.endPosting();
        this.toastr.error('Erreur génération pro-forma');
      },
    });
  }

  private resetForm(): void {
    this.cart.reset();
    this.payment.reset();
  }

  protected viderPanier(): void {
    if (!this.cart.count()) return;
    this.confirmation.set({
      title: 'Vider le panier ?',
      message: 'Voulez-vous supprimer tous les articles du panier en cours ?',
      action: () => {
        this.cart.clear();
        this.toastr.info('Panier vidé');
      },
    });
  }

  protected confirm(): void {
    this.confirmation()?.action();
    this.confirmation.set(null);
  }

  // ----- keyboard and scanner -----

  toggleHelp(): void {
    this.showHelp.update((shown) => !shown);
  }

  focusSearch(): void {
    this.table().focusSearch();
  }

  toggleCart(): void {
    this.showCart.update((shown) => !shown);
  }

  validateOrOpenCart(): void {
    if (this.showCart()) this.onVente();
    else this.showCart.set(true);
  }

  emptyCart(): void {
    this.viderPanier();
  }

  closeTopOverlay(): void {
    if (this.showHelp()) this.showHelp.set(false);
    else if (this.showCart()) this.showCart.set(false);
    else if (this.confirmation()) this.confirmation.set(null);
  }

  /** Every key pressed on the screen: a shortcut, or a character of a possible scan. Runs outside the zone. */
  private handleBarcodeScan(event: KeyboardEvent): void {
    // The cart being posted is reset by the reply: nothing may be added to it or posted again.
    if (this.posting) return;
    const shortcut = posShortcut(event.key);
    if (shortcut) {
      if (shortcut.preventDefault) event.preventDefault();
      this.zone.run(() => shortcut.run(this));
      return;
    }
    const active = document.activeElement;
    const inField = !!active && FIELD_TAGS.has(active.tagName);
    const step = this.scanner.feed(event.key, Date.now(), inField);
    if (step.preventDefault) event.preventDefault();
    if (step.code !== undefined) {
      const code = step.code;
      this.zone.run(() => this.processScan(code));
    }
  }

  private processScan(code: string): void {
    const product = this.catalogue.findScanned(code);
    if (product) {
      scanBeep(true);
      this.toastr.success(`Scanné : ${product.nom}`, 'Code-barres');
      this.onStock(product);
    } else {
      scanBeep(false);
      this.toastr.warning(`Aucun article trouvé pour : "${code}"`, 'Article inconnu');
    }
  }
}
