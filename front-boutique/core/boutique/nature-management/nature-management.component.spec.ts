import { TestBed } from '@angular/core/testing';
import { ToastrService } from 'ngx-toastr';
import { of } from 'rxjs';
import { BusyOverlayService } from '../../feedback/busy-overlay.service';
import { NatureService } from '../nature.service';
import { NatureManagementComponent } from './nature-management.component';

describe('NatureManagementComponent', () => {
  it('offers to edit and delete only the owner’s own natures, not the built-in ones', () => {
    TestBed.configureTestingModule({
      providers: [
        { provide: ToastrService, useValue: { success: vi.fn(), error: vi.fn() } },
        { provide: BusyOverlayService, useValue: { show: vi.fn(), hide: vi.fn() } },
        {
          provide: NatureService,
          useValue: {
            getAllNatures: () =>
              of([
                { id: 1, name: 'Commerce Général', slug: 'default', config: { units: ['unité'] }, is_system: true },
                { id: 9, name: 'Pharmacie', slug: 'pharmacie', config: { units: ['boîte'] }, is_system: false },
              ]),
          },
        },
      ],
    });
    const fixture = TestBed.createComponent(NatureManagementComponent);
    fixture.detectChanges();
    const [builtIn, own] = Array.from((fixture.nativeElement as HTMLElement).querySelectorAll('tbody tr'));

    expect(builtIn.querySelector('[title="Modifier"], [title="Supprimer"]')).toBeNull();
    expect(builtIn.textContent).toContain('Intégrée');
    expect(own.querySelector('[title="Modifier"]')).not.toBeNull();
    expect(own.querySelector('[title="Supprimer"]')).not.toBeNull();
  });
});
