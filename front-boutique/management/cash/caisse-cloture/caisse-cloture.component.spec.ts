import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { Observable, of } from 'rxjs';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { RapportService } from '../../reports/rapport.service';
import { DENOMINATIONS } from '../cash-count';
import { SessionStatus } from '../cash.model';
import { CaisseClotureComponent } from './caisse-cloture.component';

const flows = {
  fond_de_caisse: 0,
  encaissements_especes: 13000,
  recouvrements_especes: 1500,
  decaissements_especes: 2000,
};

const closed: SessionStatus = {
  is_closed: true,
  flux_caisse: { ...flows, fond_de_caisse: 5000 },
  cloture_info: {
    id: 9,
    cloture_par: 'Ibrahim Traoré',
    created_at: '19:02',
    ecart_caisse: 0,
    billetage: { '10000': 1, '5000': 1, '2000': 1, coin_500: 1 },
    notes_cloture: 'Caisse remise au gérant.',
  },
};
const open: SessionStatus = { is_closed: false, flux_caisse: flows };

describe('CaisseClotureComponent', () => {
  let statuses: Record<string, SessionStatus>;
  const rapports = {
    getSessionStatus: vi.fn((date: string): Observable<SessionStatus> => of(statuses[date])),
    cloturerCaisse: vi.fn(),
  };

  beforeEach(() => {
    vi.clearAllMocks();
    TestBed.configureTestingModule({
      providers: [
        provideRouter([]),
        { provide: RapportService, useValue: rapports },
        { provide: ToastrService, useValue: { info: vi.fn(), error: vi.fn(), success: vi.fn() } },
        { provide: BusyOverlayService, useValue: { show: vi.fn(), hide: vi.fn() } },
      ],
    });
  });

  const render = (date: string) => {
    const fixture = TestBed.createComponent(CaisseClotureComponent);
    const screen = fixture.componentInstance as unknown as {
      changeDate(d: string): void;
      selectedDate: { set(d: string): void };
    };
    screen.selectedDate.set(date);
    fixture.detectChanges();
    fixture.detectChanges();
    return { fixture, screen, el: fixture.nativeElement as HTMLElement };
  };

  const notes = (el: HTMLElement) => el.querySelector('textarea')!.value;
  const countInput = (el: HTMLElement, key: string) =>
    el.querySelectorAll<HTMLInputElement>('.kv-denom input')[DENOMINATIONS.findIndex((d) => d.key === key)];
  const count = (el: HTMLElement, key: string) => countInput(el, key).value;

  it('shows a closed day locked with its counts and notes, then forgets them on an open day', async () => {
    statuses = { '2026-03-10': closed, '2026-03-11': open };
    const { fixture, screen, el } = render('2026-03-10');
    await fixture.whenStable();
    expect(count(el, '10000')).toBe('1');
    expect(count(el, 'coin_500')).toBe('1');
    expect(notes(el)).toBe('Caisse remise au gérant.');
    expect(el.querySelector('textarea')!.readOnly).toBe(true);
    expect(el.querySelector('[data-testid="solde-theorique"]')!.textContent).toContain('17,500');
    expect(el.textContent).not.toContain('Valider la Clôture');

    screen.changeDate('2026-03-11');
    fixture.detectChanges();
    await fixture.whenStable();
    expect(notes(el)).toBe('');
    expect(count(el, '10000')).toBe('0');
    expect(el.querySelector('textarea')!.readOnly).toBe(false);
    expect(el.textContent).toContain('Valider la Clôture');
  });

  it('recomputes the expected balance and the difference as the float and the counts are typed', async () => {
    statuses = { '2026-03-11': open };
    const { fixture, el } = render('2026-03-11');
    await fixture.whenStable();
    const float = el.querySelector('input[name="fond"]') as HTMLInputElement;
    float.value = '5000';
    float.dispatchEvent(new Event('input'));
    const note = countInput(el, '10000');
    note.value = '2';
    note.dispatchEvent(new Event('input'));
    fixture.detectChanges();
    expect(el.querySelector('[data-testid="solde-theorique"]')!.textContent).toContain('17,500');
    expect(el.querySelector('[data-testid="ecart"]')!.textContent).toContain('+2,500');
    expect(rapports.cloturerCaisse).not.toHaveBeenCalled();
  });
});
