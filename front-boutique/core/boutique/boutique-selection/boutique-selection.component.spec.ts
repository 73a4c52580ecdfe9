import { provideHttpClient } from '@angular/common/http';
import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { Observable, of, throwError } from 'rxjs';
import { DataService } from '../../api/data.service';
import { BusyOverlayService } from '../../feedback/busy-overlay.service';
import { NatureLoaderService } from '../nature-loader.service';
import { BoutiqueSelectionComponent } from './boutique-selection.component';

describe('BoutiqueSelectionComponent', () => {
  const router = { navigateByUrl: vi.fn() };
  const natureLoader = { applyBoutiqueTheme: vi.fn(), resetNature: vi.fn() };
  let reply: () => Observable<unknown>;
  let online: boolean;

  beforeEach(() => {
    vi.clearAllMocks();
    online = true;
    vi.spyOn(navigator, 'onLine', 'get').mockImplementation(() => online);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    TestBed.configureTestingModule({
      providers: [
        provideHttpClient(),
        { provide: ToastrService, useValue: { warning: vi.fn(), success: vi.fn() } },
        { provide: Router, useValue: router },
        { provide: NatureLoaderService, useValue: natureLoader },
        { provide: BusyOverlayService, useValue: { show: vi.fn(), hide: vi.fn() } },
      ],
    });
    vi.spyOn(TestBed.inject(DataService), 'getAll').mockImplementation(() => reply());
  });

  afterEach(() => vi.restoreAllMocks());

  const render = () => {
    const fixture = TestBed.createComponent(BoutiqueSelectionComponent);
    fixture.detectChanges();
    return fixture.nativeElement as HTMLElement;
  };

  it('caches the list and opens the only boutique at once', () => {
    const only = { id: 4, nom: 'Korvel Mode', couleur_principale: '#ec4899' };
    reply = () => of({ data: [only] });
    render();
    expect(JSON.parse(localStorage.getItem('kv_boutiques_list_cache')!)).toEqual([only]);
    expect(JSON.parse(localStorage.getItem('kv_boutique_cache_4')!)).toEqual(only);
    expect(localStorage.getItem('boutique_id')).toBe('4');
    expect(localStorage.getItem('boutique_nom')).toBe('Korvel Mode');
    expect(natureLoader.applyBoutiqueTheme).toHaveBeenCalledWith(only);
    expect(router.navigateByUrl).toHaveBeenCalledWith('/accueil');
  });

  it('still lists the boutiques when the storage is too full to cache them (large logos)', () => {
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key: string, value: string) {
      if (key.startsWith('kv_boutique')) throw new DOMException('quota', 'QuotaExceededError');
      setItem.call(this, key, value);
    });
    reply = () => of([{ id: 1, nom: 'Korvel Centre', logo: 'data:image/png;base64,AAAA' }, { id: 2, nom: 'Korvel Mode' }]);
    const page = render();
    expect(page.textContent).toContain('Korvel Centre');
    expect(page.textContent).toContain('Korvel Mode');
  });

  it('lists the cached boutiques when the backend fails, without choosing for the user', () => {
    localStorage.setItem('kv_boutiques_list_cache', JSON.stringify([{ id: 1, nom: 'Korvel Centre' }]));
    reply = () => throwError(() => new Error('down'));
    const page = render();
    expect(page.textContent).toContain('Korvel Centre');
    expect(page.textContent).toContain('Adresse non spécifiée');
    expect(router.navigateByUrl).not.toHaveBeenCalled();
  });

  it('offline, opens the single cached boutique without asking', () => {
    online = false;
    localStorage.setItem('kv_boutiques_list_cache', JSON.stringify([{ id: 2, nom: 'Supérette' }]));
    reply = () => {
      throw new Error('no request expected');
    };
    render();
    expect(localStorage.getItem('boutique_id')).toBe('2');
    expect(router.navigateByUrl).toHaveBeenCalledWith('/accueil');
  });

  it('says so when there is no boutique, and logs out clearing the boutique', () => {
    reply = () => of([]);
    localStorage.setItem('access_token', 't');
    localStorage.setItem('boutique_id', '3');
    const page = render();
    expect(page.textContent).toContain('Aucun établissement disponible');
    (page.querySelector('.kv-portal-footer button') as HTMLButtonElement).click();
    expect(localStorage.getItem('access_token')).toBeNull();
    expect(localStorage.getItem('boutique_id')).toBeNull();
    expect(natureLoader.resetNature).toHaveBeenCalled();
    expect(router.navigateByUrl).toHaveBeenCalledWith('/login');
  });
});
