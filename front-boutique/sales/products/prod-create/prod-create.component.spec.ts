import { TestBed } from '@angular/core/testing';
import { Router, provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { of } from 'rxjs';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { DataService } from '../../../core/api/data.service';
import { AuthService } from '../../../core/auth/auth.service';
import { ProductService } from '../product.service';
import { ProdCreateComponent } from './prod-create.component';

let products: { editProd: ReturnType<typeof vi.fn>; updateProd: ReturnType<typeof vi.fn>; createProduit: ReturnType<typeof vi.fn> };

function render(url: string) {
  TestBed.configureTestingModule({
    providers: [
      provideRouter([]),
      { provide: ToastrService, useValue: { success: vi.fn(), error: vi.fn(), warning: vi.fn() } },
      { provide: DataService, useValue: { getAll: () => of([{ id: 2, nom: 'Épicerie' }]) } },
      { provide: AuthService, useValue: { canChangePrices: () => true, canViewMargins: () => true } },
      { provide: ProductService, useValue: products },
    ],
  });
  const router = TestBed.inject(Router);
  vi.spyOn(router, 'url', 'get').mockReturnValue(url);
  vi.spyOn(router, 'navigate').mockResolvedValue(true);
  const fixture = TestBed.createComponent(ProdCreateComponent);
  fixture.detectChanges();
  const page = fixture.nativeElement as HTMLElement;
  const submit = () => {
    page.querySelector('form')!.dispatchEvent(new Event('submit'));
    fixture.detectChanges();
  };
  return { fixture, page, submit };
}

beforeEach(() => {
  products = {
    editProd: vi.fn(() => of({ id: 12, nom: 'Riz', categorie_id: 2, stock: { quantite: 7, prix_vente: 500, prix_achat: 400 } })),
    updateProd: vi.fn(() => of({})),
    createProduit: vi.fn(() => of({})),
  };
});

describe('ProdCreateComponent stock', () => {
  it('shows the stock of an edited product read-only and leaves it out of the update', () => {
    const { page, submit } = render('/produits/new/12');
    const stock = page.querySelector<HTMLInputElement>('[data-testid="stock-actuel"]')!;
    expect([stock.value, stock.readOnly, stock.disabled]).toEqual(['7', true, true]);
    expect(page.textContent).not.toContain('Quantité Initiale');
    submit();
    const body = products.updateProd.mock.calls[0][1] as FormData;
    expect([products.updateProd.mock.calls[0][0], body.has('quantite'), body.get('prix_vente')]).toEqual([12, false, '500']);
  });

  it('creates a product with an initial quantity of 0', () => {
    const { fixture, page, submit } = render('/produits/new');
    const form = fixture.componentInstance['form'];
    form.patchValue({ nom: 'Sel', categorie_id: 2 });
    const quantity = [...page.querySelectorAll<HTMLInputElement>('input[type="number"]')][0];
    quantity.value = '0';
    quantity.dispatchEvent(new Event('input'));
    fixture.detectChanges();
    expect(form.valid).toBe(true);
    submit();
    expect((products.createProduit.mock.calls[0][1] as FormData).get('quantite')).toBe('0');
  });
});
