import { Injectable, computed, inject, signal } from '@angular/core';
import { FormControl, FormGroup } from '@angular/forms';
import { MoyenPaiement, SaleForm, TypePaiement, monnaieRendue, resteDu, saleDateNow, typePaiementFor } from './payment';
import { PosCartStore } from './pos-cart.store';

/** The customer and the payment of the sale being prepared at the counter, over the cart's net total. */
@Injectable()
export class PaymentStore {
  private readonly cart = inject(PosCartStore);

  readonly typePaiement = signal<TypePaiement>('contant');
  readonly moyenPaiement = signal<MoyenPaiement>('especes');
  readonly montantRecu = signal<number | null>(0);
  readonly montantAvance = signal<number | null>(0);
  /** Set when the screen opens and kept for every sale of the visit. */
  readonly date = signal(saleDateNow());

  readonly clientForm = new FormGroup({
    client_nom: new FormControl<string>(''),
    numero: new FormControl<string>(''),
    adresse: new FormControl<string>(''),
  });

  readonly recu = computed(() => Number(this.montantRecu()) || 0);
  readonly monnaieRendue = computed(() => monnaieRendue(this.typePaiement(), this.montantRecu(), this.cart.montantTotal()));
  readonly resteDu = computed(() => resteDu(this.cart.montantTotal(), this.montantAvance()));

  setPaymentMethod(code: MoyenPaiement): void {
    this.moyenPaiement.set(code);
    this.typePaiement.set(typePaiementFor(code));
    // On credit what is received is the down payment: an amount left from a paid method means nothing.
    if (this.typePaiement() === 'credit') this.montantRecu.set(0);
    else if (!Number(this.montantRecu())) this.montantRecu.set(this.cart.montantTotal());
  }

  /** 0 stands for the exact amount; the presets replace the amount, they do not add up. */
  setMontantRecuPreset(amount: number): void {
    this.montantRecu.set(amount === 0 ? this.cart.montantTotal() : amount);
  }

  pickDate(value: string): void {
    if (value) this.date.set(value);
  }

  saleForm(): SaleForm {
    const v = this.clientForm.value;
    const cart = this.cart.snapshot();
    return {
      lines: cart.lines,
      montantTotal: cart.montantTotal,
      date: this.date(),
      reduction: cart.reduction,
      totalSurplus: cart.totalSurplus,
      clientNom: v.client_nom ?? '',
      numero: v.numero ?? null,
      adresse: v.adresse ?? null,
      typePaiement: this.typePaiement(),
      moyenPaiement: this.moyenPaiement(),
      montantRecu: this.montantRecu(),
      montantAvance: this.montantAvance(),
    };
  }

  /** After a sale: amounts and customer cleared; method, payment type and date kept. */
  reset(): void {
    this.montantRecu.set(0);
    this.montantAvance.set(0);
    this.clientForm.reset({ client_nom: '', numero: '', adresse: '' });
  }
}
