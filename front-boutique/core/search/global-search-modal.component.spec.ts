import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';
import { Subject, of, throwError } from 'rxjs';
import { DataService } from '../api/data.service';
import { NatureLoaderService } from '../boutique/nature-loader.service';
import { GlobalSearchModalComponent } from './global-search-modal.component';
import { SearchReply } from './search.model';

const reply = (names: string[]): SearchReply => ({
  produits: names.map((nom, i) => ({ id: i + 1, nom, stock_status: 'disponible', stock_restant: 3 })),
  clients: [],
  factures: [],
  total_count: names.length,
});

describe('GlobalSearchModalComponent', () => {
  const data = { getAll: vi.fn() };

  beforeEach(() => {
    vi.useFakeTimers();
    data.getAll.mockReset().mockReturnValue(of(reply(['Riz'])));
    TestBed.configureTestingModule({
      providers: [
        provideRouter([]),
        { provide: DataService, useValue: data },
        { provide: NatureLoaderService, useValue: { getCurrentNature: () => ({ slug: 'carburant' }) } },
      ],
    });
  });

  afterEach(() => vi.useRealTimers());

  function open() {
    const fixture = TestBed.createComponent(GlobalSearchModalComponent);
    fixture.componentRef.setInput('isOpen', true);
    fixture.detectChanges();
    const field = () => fixture.nativeElement.querySelector('input') as HTMLInputElement;
    const type = (text: string) => {
      field().value = text;
      field().dispatchEvent(new Event('input'));
      fixture.detectChanges();
    };
    return { fixture, field, type };
  }

  const urls = () => data.getAll.mock.calls.map(([url]) => decodeURIComponent(String(url).split('global-search')[1]));

  it('searches the current query when it opens, then once per pause in typing', () => {
    const { type } = open();
    expect(urls()).toEqual(['?q=']);
    type('#r');
    type('#ri');
    vi.advanceTimersByTime(199);
    expect(urls()).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(urls()).toEqual(['?q=', '?q=#ri&type=produits']);
    // The same query after a pause is not sent again.
    type('#ri ');
    type('#ri');
    vi.advanceTimersByTime(200);
    expect(urls()).toHaveLength(2);
  });

  it('keeps the previous results when a search fails', () => {
    const { fixture, type } = open();
    expect(fixture.nativeElement.textContent).toContain('Riz');
    data.getAll.mockReturnValue(throwError(() => new Error('down')));
    type('xyz');
    vi.advanceTimersByTime(200);
    fixture.detectChanges();
    expect(fixture.nativeElement.textContent).toContain('Riz');
    expect(fixture.nativeElement.querySelector('.kv-search-spinner')).toBeNull();
  });

  it('shows an invoice date as a day, not as the timestamp the backend sends', () => {
    data.getAll.mockReturnValue(
      of({
        ...reply([]),
        factures: [{ id: 9, numero: 'FAC-2026-00009', client_nom: 'Awa', date: '2026-12-16T11:50:53+00:00', montant_total: 5000, statut: 'paye' }],
        total_count: 1,
      }),
    );
    const { fixture } = open();
    const line = fixture.nativeElement.querySelector('.kv-result small') as HTMLElement;
    expect(line.textContent?.trim()).toBe('Awa · 16/12/2026');
  });

  it('moves the selection with the arrows, wrapping, and opens the selected product by nature link', async () => {
    data.getAll.mockReturnValue(of(reply(['A', 'B', 'C'])));
    const { fixture } = open();
    const navigate = vi.spyOn(TestBed.inject(Router), 'navigateByUrl').mockResolvedValue(true);
    const closed = vi.fn();
    fixture.componentInstance.close.subscribe(closed);
    const press = (key: string) => document.dispatchEvent(new KeyboardEvent('keydown', { key }));
    press('ArrowUp');
    press('Enter');
    expect(closed).toHaveBeenCalled();
    expect(navigate).toHaveBeenCalledWith('/carburant/produits/detail/3');
    press('Escape');
    expect(closed).toHaveBeenCalledTimes(2);
  });

  it('shows "Copié !" on the copied branch for three seconds', async () => {
    const writes = new Subject<string>();
    Object.assign(navigator, { clipboard: { writeText: (t: string) => (writes.next(t), Promise.resolve()) } });
    const copied: string[] = [];
    writes.subscribe((t) => copied.push(t));
    data.getAll.mockReturnValue(
      of({
        ...reply([]),
        produits: [
          {
            id: 7, nom: 'Pagne', stock_status: 'rupture', stock_restant: 0, total_stock_filiales: 4,
            filiales_disponibles: [{ boutique_id: 2, nom: 'Korvel Mode', adresse: 'Marché', telephone: '1', quantite: 4, prix_vente: 15000 }],
          },
        ],
        total_count: 1,
      }),
    );
    const { fixture } = open();
    fixture.nativeElement.querySelector('.kv-link-btn').click();
    fixture.detectChanges();
    const button = () => fixture.nativeElement.querySelector('.kv-copy-btn') as HTMLButtonElement;
    button().click();
    await vi.advanceTimersByTimeAsync(0);
    fixture.detectChanges();
    expect(copied[0]).toContain('Filiale : Korvel Mode');
    expect(button().textContent?.trim()).toBe('Copié !');
    await vi.advanceTimersByTimeAsync(3000);
    fixture.detectChanges();
    expect(button().textContent?.trim()).toBe('Copier pour client');
  });
});
