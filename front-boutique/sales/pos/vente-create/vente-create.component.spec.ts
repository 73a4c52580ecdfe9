import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { Subject, of, throwError } from 'rxjs';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DataService } from '../../../core/api/data.service';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { PaymentStore } from '../payment.store';
import { PosProduct } from '../pos-cart';
import { PosCartStore } from '../pos-cart.store';
import { VenteCreateComponent } from './vente-create.component';

const produits: PosProduct[] = [
  {
    id: 1,
    nom: 'Savon',
    reference: 'SAV-1',
    prix_detail: 400,
    stock: { quantite: 5 },
  },
  {
    id: 2,
    nom: 'Riz 5kg',
    reference: 'RIZ-5',
    prix_detail: 4000,
    stock: { quantite: 5 },
  },
];

let toastr: Record<'success' | 'info' | 'warning' | 'error', ReturnType<typeof vi.fn>>;
let data: { getAll: ReturnType<typeof vi.fn>; add: ReturnType<typeof vi.fn> };
let now: number;

function render() {
  const fixture = TestBed.createComponent(VenteCreateComponent);
  fixture.detectChanges();
  const injector = fixture.debugElement.injector;
  return {
    fixture,
    pos: fixture.componentInstance as unknown as Record<string, any>,
    cart: injector.get(PosCartStore),
    payment: injector.get(PaymentStore),
  };
}

/** Presses keys on the screen, `gap` ms apart. */
function press(keys: string[], gap: number): void {
  for (const key of keys) {
    now += gap;
    document.activeElement?.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
  }
}

beforeEach(() => {
  now = 1_000_000;
  vi.spyOn(Date, 'now').mockImplementation(() => now);
  toastr = {
    success: vi.fn(),
    info: vi.fn(),
    warning: vi.fn(),
    error: vi.fn(),
  };
  data = {
    getAll: vi.fn(() => of(produits.map((p) => ({ ...p })))),
    add: vi.fn(),
  };
  TestBed.configureTestingModule({
    providers: [
      provideRouter([]),
      { provide: ToastrService, useValue: toastr },
      { provide: DataService, useValue: data },
      {
        provide: BusyOverlayService,
        useValue: { show: vi.fn(), hide: vi.fn() },
      },
      { provide: AuthService, useValue: { hasRole: () => true } },
      {
        provide: NatureLoaderService,
        useValue: {
          getProductImage: () => 'data:,',
          getDefaultProductImage: () => 'data:,',
        },
      },
    ],
  });
});

afterEach(() => {
  vi.restoreAllMocks();
  (document.activeElement as HTMLElement | null)?.blur();
});

describe('VenteCreateComponent scanner and keys', () => {
  it('adds the product of a fast burst ended by Enter', () => {
    const { cart } = render();
    press([...'RIZ-5', 'Enter'], 15);
    expect(cart.lines().map((l: { produits: PosProduct }) => l.produits.id)).toEqual([2]);
    expect(toastr.success).toHaveBeenCalledWith('Scanné : Riz 5kg', 'Code-barres');
  });

  it('leaves characters typed in the search box to the search', () => {
    const { fixture, cart } = render();
    const search = fixture.nativeElement.querySelector('#posSearchInput') as HTMLInputElement;
    search.focus();
    press([...'RIZ-5', 'Enter'], 15);
    expect(cart.lines()).toHaveLength(0);
  });

  it('does not know a product the search has filtered out', () => {
    const { fixture, cart } = render();
    const search = fixture.nativeElement.querySelector('#posSearchInput') as HTMLInputElement;
    search.value = 'savon';
    search.dispatchEvent(new Event('input'));
    search.blur();
    press([...'RIZ-5', 'Enter'], 15);
    expect(cart.lines()).toHaveLength(0);
    expect(toastr.warning).toHaveBeenCalledWith('Aucun article trouvé pour : "RIZ-5"', 'Article inconnu');
  });

  it('closes only the shortcut help on Escape when the cart panel is open too', () => {
    const { pos } = render();
    press(['F3', 'F1'], 500);
    expect([pos['showCart'](), pos['showHelp']()]).toEqual([true, true]);
    press(['Escape'], 500);
    expect([pos['showCart'](), pos['showHelp']()]).toEqual([true, false]);
  });
});

describe('VenteCreateComponent posting', () => {
  it('treats an offline answer as a recorded sale: message, fresh product list, empty cart', () => {
    data.add.mockReturnValue(
      of({
        is_offline: true,
        venteID: 'local_off_1_abcdef',
        factID: null,
        message: 'Vente enregistrée en local.',
      }),
    );
    const { pos, cart } = render();
    pos['onStock'](produits[0]);
    pos['onVente']();
    expect(data.add.mock.calls[0][1]).toMatchObject({
      client_nom: 'ANONYME',
      montant_total: 400,
      is_proforma: false,
    });
    expect(toastr.success).toHaveBeenCalledWith('Vente enregistrée en local.', 'Mode Hors-Ligne');
    expect(data.getAll).toHaveBeenCalledTimes(2);
    expect(cart.lines()).toHaveLength(0);
  });

  it('posts one sale however often F4 is pressed, and takes no scan, while the reply is awaited', () => {
    const reply = new Subject<unknown>();
    data.add.mockReturnValue(reply);
    const { pos, cart } = render();
    pos['onStock'](produits[0]);
    press(['F4', 'F4', 'F4'], 500);
    press([...'RIZ-5', 'Enter'], 15);
    pos['onProforma']();
    expect(data.add).toHaveBeenCalledTimes(1);
    expect(cart.lines().map((l: { produits: PosProduct }) => l.produits.id)).toEqual([1]);
    reply.error(new Error('422'));
    press(['F4'], 500);
    expect(data.add).toHaveBeenCalledTimes(2);
  });

  it('keeps the cart when the backend refuses the sale', () => {
    data.add.mockReturnValue(throwError(() => new Error('422')));
    const { pos, cart } = render();
    pos['onStock'](produits[1]);
    pos['onVente']();
    expect(toastr.error).toHaveBeenCalledWith('Erreur lors de la validation');
    expect(cart.lines()).toHaveLength(1);
  });
});

/** Types a value into a field as a user does, then confirms it. */
function typeInto(fixture: ReturnType<typeof render>['fixture'], field: HTMLInputElement, value: string): void {
  field.value = value;
  field.dispatchEvent(new Event('input'));
  field.dispatchEvent(new Event('change'));
  fixture.detectChanges();
}

describe('VenteCreateComponent corrected fields', () => {
  function openCart() {
    const rendered = render();
    rendered.pos['onStock'](produits[0]);
    rendered.pos['showCart'].set(true);
    rendered.fixture.detectChanges();
    const el = rendered.fixture.nativeElement as HTMLElement;
    const [quantity, discount] = [...el.querySelectorAll<HTMLInputElement>('.kv-line-controls input')];
    return {
      ...rendered,
      quantity,
      discount,
      global: el.querySelector<HTMLInputElement>('[data-testid="global-discount"]')!,
    };
  }

  it('shows the global discount raised back to the line discounts, even when that value was already shown', () => {
    const { fixture, discount, global } = openCart();
    typeInto(fixture, discount, '100');
    expect(global.value).toBe('100');
    typeInto(fixture, global, '50');
    expect(global.value).toBe('100');
  });

  it('shows a quantity typed above the stock as the stock, and a line discount above the line as the line', () => {
    const { fixture, quantity, discount, cart } = openCart();
    typeInto(fixture, quantity, '5');
    typeInto(fixture, quantity, '9');
    expect([quantity.value, cart.lines()[0].quantite]).toEqual(['5', 5]);
    typeInto(fixture, discount, '900');
    expect([discount.value, cart.montantTotal()]).toEqual(['400', 0]);
  });
});

describe('VenteCreateComponent credit payment', () => {
  it('forgets the amount received of a paid method once credit is chosen, and sends the down payment as received', () => {
    data.add.mockReturnValue(new Subject());
    const { pos, payment } = render();
    pos['onStock'](produits[1]);
    payment.setPaymentMethod('especes');
    payment.setMontantRecuPreset(10000);
    payment.setPaymentMethod('credit');
    payment.montantAvance.set(1000);
    pos['onVente']();
    expect(payment.montantRecu()).toBe(0);
    expect(data.add.mock.calls[0][1]).toMatchObject({
      type_paiement: 'credit',
      montant_recu: 1000,
      montant_avance: 1000,
      monnaie_rendue: 0,
    });
  });
});

describe('VenteCreateComponent on screen', () => {
  it('shows a search, a row click and a scan by itself, each only in the parts they change', async () => {
    const { fixture } = render();
    fixture.autoDetectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const names = () => [...el.querySelectorAll('.kv-pos-row .kv-identity strong')].map((n) => n.textContent);
    const search = el.querySelector('#posSearchInput') as HTMLInputElement;

    search.value = 'riz';
    search.dispatchEvent(new Event('input'));
    await fixture.whenStable();
    expect(names()).toEqual(['Riz 5kg']);
    expect(el.querySelector('.kv-pricing .kv-muted')?.textContent).toBe('1 articles affichés');

    el.querySelector<HTMLElement>('.kv-pos-row')!.click();
    await fixture.whenStable();
    expect(el.querySelector('.kv-pos-row')!.classList).toContain('in-cart');
    expect(el.querySelector('.kv-add-btn')!.getAttribute('title')).toBe('Déjà dans le panier');

    search.value = '';
    search.dispatchEvent(new Event('input'));
    search.blur();
    press([...'SAV-1', 'Enter'], 15);
    await fixture.whenStable();
    expect(names()).toEqual(['Savon', 'Riz 5kg']);
    expect(el.querySelector('.kv-cart-count')?.textContent).toBe('2');

    press(['F3'], 500);
    await fixture.whenStable();
    expect(el.querySelectorAll('.kv-line')).toHaveLength(2);
    expect(el.querySelector('[data-testid="net-total"]')?.textContent).toBe('4,400 FCFA');
  });
});
