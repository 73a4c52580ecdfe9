import { TestBed } from '@angular/core/testing';
import { ActivatedRoute, Router, convertToParamMap } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { of } from 'rxjs';
import { AuthService } from '../../../core/auth/auth.service';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { StaffService } from '../staff.service';
import { UserCreateComponent } from './user-create.component';

describe('UserCreateComponent', () => {
  let staff: { boutiques: ReturnType<typeof vi.fn>; get: ReturnType<typeof vi.fn>; create: ReturnType<typeof vi.fn>; update: ReturnType<typeof vi.fn> };

  const render = (role: string, id: string | null = null) => {
    staff = {
      boutiques: vi.fn(() => of([{ id: 1, nom: 'Korvel Centre' }])),
      get: vi.fn(() => of({ id: 9, name: 'Seydou', email: 's@x.ml', role: 'comptable', boutique_id: 1, permissions: {} })),
      create: vi.fn(() => of({})),
      update: vi.fn(() => of({})),
    };
    TestBed.configureTestingModule({
      providers: [
        { provide: StaffService, useValue: staff },
        { provide: AuthService, useValue: { getRole: () => role } },
        { provide: ActivatedRoute, useValue: { snapshot: { paramMap: convertToParamMap(id ? { id } : {}) } } },
        { provide: Router, useValue: { navigateByUrl: vi.fn() } },
        { provide: ToastrService, useValue: { success: vi.fn(), error: vi.fn() } },
        { provide: NatureLoaderService, useValue: { getCurrentNature: () => null } },
      ],
    });
    const fixture = TestBed.createComponent(UserCreateComponent);
    fixture.detectChanges();
    return fixture;
  };

  const field = (page: HTMLElement, name: string) => page.querySelector(`[formcontrolname="${name}"]`) as HTMLInputElement | HTMLSelectElement;
  const type = (el: HTMLInputElement | HTMLSelectElement, value: string) => {
    el.value = value;
    el.dispatchEvent(new Event(el instanceof HTMLSelectElement ? 'change' : 'input'));
  };

  it('ticks the turnover for an accountant, keeps it on another role, and sends the flags the owner chose', () => {
    const fixture = render('admin');
    const page = fixture.nativeElement as HTMLElement;
    type(field(page, 'role'), 'comptable');
    type(field(page, 'role'), 'vendeur');
    const form = (fixture.componentInstance as unknown as { form: { getRawValue(): { permissions: Record<string, boolean> } } }).form;
    expect(form.getRawValue().permissions['can_view_ca']).toBe(true);
    type(field(page, 'name'), 'Awa');
    type(field(page, 'email'), 'awa@korvel.demo');
    type(field(page, 'password'), 'secret');
    type(field(page, 'boutique_id'), '1');
    fixture.detectChanges();
    (page.querySelector('button[type=submit]') as HTMLButtonElement).click();
    expect(staff.create).toHaveBeenCalledWith({
      name: 'Awa',
      email: 'awa@korvel.demo',
      role: 'vendeur',
      boutique_id: 1,
      password: 'secret',
      permissions: { can_reappro: false, can_change_prices: false, can_view_ca: true, can_view_margins: false },
    });
  });

  it('shows no permission panel to an administrator who is not the owner and sends no flags', () => {
    const fixture = render('admin1', '9');
    const page = fixture.nativeElement as HTMLElement;
    expect(page.textContent).not.toContain('Autorisations & Privilèges Délégués');
    expect(field(page, 'role').value).toBe('comptable');
    fixture.detectChanges();
    (page.querySelector('button[type=submit]') as HTMLButtonElement).click();
    expect(staff.update).toHaveBeenCalledWith('9', { name: 'Seydou', email: 's@x.ml', role: 'comptable', boutique_id: 1 });
  });
});
