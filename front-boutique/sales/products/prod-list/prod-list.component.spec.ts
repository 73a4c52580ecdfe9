import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { of } from 'rxjs';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { ProdListComponent } from './prod-list.component';

let data: { getAll: ReturnType<typeof vi.fn> };

function openAs(role: string) {
  TestBed.configureTestingModule({
    providers: [
      provideRouter([]),
      { provide: DataService, useValue: data },
      { provide: ToastrService, useValue: { success: vi.fn(), error: vi.fn(), warning: vi.fn(), info: vi.fn() } },
      {
        provide: AuthService,
        useValue: {
          getRole: () => role,
          // As the session rules it: the administrators pass every role check.
          hasRole: (roles: string[]) => ['admin', 'admin1'].includes(role) || roles.includes(role),
          canViewMargins: () => false,
        },
      },
      {
        provide: NatureLoaderService,
        useValue: { getUnitLabel: () => 'Unités', getProductImage: () => 'data:,', getDefaultProductImage: () => 'data:,' },
      },
    ],
  });
  TestBed.createComponent(ProdListComponent).detectChanges();
  return data.getAll.mock.calls.map(([url]) => url);
}

beforeEach(() => {
  data = { getAll: vi.fn(() => of([])) };
});

describe('ProdListComponent stock valuation', () => {
  it.each([
    ['vendeur', false],
    ['gestionnaire', true],
    ['comptable', true],
    ['admin', true],
  ])('as %s the valuation is asked for: %s', (role, asked) => {
    expect(openAs(role).includes(EndpointCatalogue.STOCKS_VALUATION)).toBe(asked);
  });
});
