import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, convertToParamMap, provideRouter } from '@angular/router';
import { of } from 'rxjs';
import { describe, expect, it, vi } from 'vitest';
import { DataService } from '../../../core/api/data.service';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { Produit } from '../product.model';
import { ProdDetailComponent } from './prod-detail.component';

function sheetOf(produit: Produit): HTMLElement {
  TestBed.configureTestingModule({
    providers: [
      provideRouter([]),
      { provide: ActivatedRoute, useValue: { snapshot: { paramMap: convertToParamMap({ desc: String(produit.id) }) } } },
      { provide: DataService, useValue: { getById: vi.fn(() => of(produit)) } },
      { provide: AuthService, useValue: { canViewFinancials: () => true } },
      {
        provide: NatureLoaderService,
        useValue: { getCurrentNature: () => null, getUnitLabel: () => 'Unités', getProductImage: () => 'data:,' },
      },
    ],
  });
  const fixture = TestBed.createComponent(ProdDetailComponent);
  fixture.detectChanges();
  return fixture.nativeElement as HTMLElement;
}

const text = (page: HTMLElement, id: string): string => page.querySelector(`[data-testid="${id}"]`)?.textContent?.trim() ?? '';

describe('ProdDetailComponent last restock', () => {
  it('shows the day and time of the last restock, not of the last sale that changed the stock', () => {
    // Local times, so the expected figures hold in any time zone the tests run in.
    const restock = new Date(2026, 2, 5, 9, 15).toISOString();
    const sale = new Date(2026, 11, 16, 11, 50).toISOString();
    const page = sheetOf({ id: 3, nom: 'Riz', stock: { quantite: 4, date_reapprovisionnement: restock, updated_at: sale } });
    expect(text(page, 'last-restock-day')).toMatch(/^05 mars 2026$/);
    expect(text(page, 'last-restock-time')).toBe('09:15');
  });

  it('reads "N/A" and "--:--" for a product never restocked', () => {
    const page = sheetOf({ id: 4, nom: 'Sel', stock: { quantite: 0, date_reapprovisionnement: null, updated_at: '2026-12-16T11:50:53+00:00' } });
    expect([text(page, 'last-restock-day'), text(page, 'last-restock-time')]).toEqual(['N/A', '--:--']);
  });
});
