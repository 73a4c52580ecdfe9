import { TestBed } from '@angular/core/testing';
import { beforeEach, describe, expect, it } from 'vitest';
import { PaymentStore } from './payment.store';
import { PosCartStore } from './pos-cart.store';

let cart: PosCartStore;
let payment: PaymentStore;

beforeEach(() => {
  TestBed.configureTestingModule({ providers: [PosCartStore, PaymentStore] });
  cart = TestBed.inject(PosCartStore);
  payment = TestBed.inject(PaymentStore);
  cart.add({ id: 1, nom: 'Riz', prix_detail: 4000, stock: { quantite: 3 } });
});

describe('PaymentStore', () => {
  it('fills an empty amount received with the net total on a paid method, and clears it on credit', () => {
    payment.setPaymentMethod('wave');
    expect([payment.typePaiement(), payment.montantRecu()]).toEqual(['contant', 4000]);
    payment.setMontantRecuPreset(5000);
    payment.setPaymentMethod('especes');
    expect([payment.montantRecu(), payment.monnaieRendue()]).toEqual([5000, 1000]);
    payment.setPaymentMethod('credit');
    payment.montantAvance.set(1500);
    expect([payment.typePaiement(), payment.montantRecu(), payment.monnaieRendue(), payment.resteDu()]).toEqual(['credit', 0, 0, 2500]);
  });

  it('follows the cart: the exact amount and what is owed are the net total of the moment', () => {
    cart.add({ id: 1, nom: 'Riz', prix_detail: 4000, stock: { quantite: 3 } });
    payment.setMontantRecuPreset(0);
    expect(payment.montantRecu()).toBe(8000);
    cart.setGlobalReduction(1000);
    expect([payment.monnaieRendue(), payment.resteDu()]).toEqual([1000, 7000]);
  });

  it('builds the sale from the cart, the customer and the payment, and keeps method and date after a reset', () => {
    payment.setPaymentMethod('orange_money');
    payment.pickDate('2026-03-05');
    payment.pickDate('');
    payment.clientForm.setValue({
      client_nom: 'Awa',
      numero: '70 00 00 00',
      adresse: '',
    });
    expect(payment.saleForm()).toMatchObject({
      montantTotal: 4000,
      date: '2026-03-05',
      clientNom: 'Awa',
      numero: '70 00 00 00',
      moyenPaiement: 'orange_money',
      montantRecu: 4000,
    });
    payment.reset();
    expect([payment.moyenPaiement(), payment.date(), payment.montantRecu(), payment.clientForm.value.client_nom]).toEqual([
      'orange_money',
      '2026-03-05',
      0,
      '',
    ]);
  });
});
