import { provideHttpClient } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { firstValueFrom } from 'rxjs';
import { ENVIRONMENT } from '../api/environment.token';
import { CurrentBoutiqueStore } from './current-boutique.store';
import { NatureLoaderService } from './nature-loader.service';

const CLOUD = 'https://api.korvel-vezav.com/api';
const carburant = { id: 3, name: 'Station-Service', slug: 'carburant', config: { unit_label: 'Bidons' } };

describe('NatureLoaderService', () => {
  let loader: NatureLoaderService;
  let backend: HttpTestingController;
  let online: boolean;

  beforeEach(() => {
    online = true;
    vi.spyOn(navigator, 'onLine', 'get').mockImplementation(() => online);
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    TestBed.configureTestingModule({
      providers: [
        provideHttpClient(),
        provideHttpClientTesting(),
        { provide: ENVIRONMENT, useValue: { production: true, standalone: false, apiUrl: CLOUD, cloudApiUrls: [] } },
      ],
    });
    loader = TestBed.inject(NatureLoaderService);
    backend = TestBed.inject(HttpTestingController);
  });

  afterEach(() => {
    backend.verify();
    vi.restoreAllMocks();
    document.documentElement.removeAttribute('style');
  });

  it('shares one request between concurrent loads of the same boutique, then reuses the result', async () => {
    const first = loader.loadNature(3);
    const second = loader.loadNature('3');
    const req = backend.expectOne(`${CLOUD}/boutiques/3`);
    req.flush({ id: 3, nom: 'Station', couleur_principale: '#f97316', couleur_secondaire: '', nature: carburant });
    expect(await first).toEqual(carburant);
    expect(await second).toEqual(carburant);
    expect(await loader.loadNature(3)).toEqual(carburant);
    backend.expectNone(`${CLOUD}/boutiques/3`);

    expect(loader.getCurrentBoutique()?.nom).toBe('Station');
    expect(JSON.parse(localStorage.getItem('kv_boutique_cache_3')!).nature.slug).toBe('carburant');
    expect(localStorage.getItem('kv_boutique_accent')).toBe('#f97316');
    // No secondary colour: the nature theme's accent.
    expect(localStorage.getItem('kv_boutique_secondary')).toBe('#ef4444');
    expect(document.documentElement.style.getPropertyValue('--kv-accent-hover')).toBe('#d46213');
    expect(loader.getUnitLabel()).toBe('Litres');
  });

  it('takes the nature nested in a boutique object, else the default nature', async () => {
    const nested = loader.loadNature(5);
    backend.expectOne(`${CLOUD}/boutiques/5`).flush({ id: 5, nom: 'B', boutique: { nature: carburant } });
    expect((await nested).slug).toBe('carburant');
    loader.resetNature();
    const none = loader.loadNature(6);
    backend.expectOne(`${CLOUD}/boutiques/6`).flush({ id: 6, nom: 'C' });
    expect(await none).toMatchObject({ id: 1, name: 'Commerce Général', slug: 'default' });
    expect(loader.getUnitLabel()).toBe('Unités');
  });

  it('falls back to the cached boutique when the backend fails, and to "Ma Boutique" without cache', async () => {
    localStorage.setItem('kv_boutique_cache_3', JSON.stringify({ id: 3, nom: 'Station', nature: carburant }));
    const cached = loader.loadNature(3);
    backend.expectOne(`${CLOUD}/boutiques/3`).error(new ProgressEvent('error'), { status: 0 });
    expect((await cached).slug).toBe('carburant');

    loader.resetNature();
    const bare = loader.loadNature(9);
    backend.expectOne(`${CLOUD}/boutiques/9`).flush({}, { status: 500, statusText: 'x' });
    expect((await bare).slug).toBe('default');
    expect(loader.getCurrentBoutique()?.nom).toBe('Ma Boutique');
  });

  it('asks nothing while offline', async () => {
    online = false;
    localStorage.setItem('boutique_nom', 'Boutique du quartier');
    expect((await loader.loadNature(4)).slug).toBe('default');
    expect(loader.getCurrentBoutique()?.nom).toBe('Boutique du quartier');
  });

  it('does not bring back a boutique forgotten while its load was running', async () => {
    const load = loader.loadNature(3);
    loader.resetNature();
    backend.expectOne(`${CLOUD}/boutiques/3`).flush({ id: 3, nom: 'Station', nature: carburant });
    await load;
    expect(loader.getCurrentNature()).toBeNull();
    expect(localStorage.getItem('kv_boutique_accent')).toBeNull();
  });

  it('does not make current a boutique left for another one while its load was running', async () => {
    const store = TestBed.inject(CurrentBoutiqueStore);
    store.select(3, 'Station');
    const load = loader.loadNature(3);
    store.select(4, 'Quartier');
    backend.expectOne(`${CLOUD}/boutiques/3`).flush({ id: 3, nom: 'Station', nature: carburant });
    await load;
    expect(loader.getCurrentNature()).toBeNull();
    expect(store.nom()).toBe('Quartier');
  });

  it('matches route sets by nature; with no boutique only the default one matches', async () => {
    localStorage.setItem('access_token', 't');
    expect(await firstValueFrom(loader.isNatureObservable('default'))).toBe(true);
    expect(await firstValueFrom(loader.isNatureObservable('carburant'))).toBe(false);
    localStorage.setItem('boutique_id', '3');
    const match = firstValueFrom(loader.isNatureObservable('carburant'));
    backend.expectOne(`${CLOUD}/boutiques/3`).flush({ id: 3, nom: 'S', nature: carburant });
    expect(await match).toBe(true);
    expect(await firstValueFrom(loader.isNatureObservable('vetement'))).toBe(false);
  });

  it.each([
    [{ slug: 'vetement', config: { unit_label: 'Pièces' } }, 'Mètres'],
    [{ slug: 'librairie', config: { unit_label: 'Ramettes' } }, 'Ramettes'],
    [{ slug: 'accessoire', config: null }, 'Unités'],
  ])('unit label of %j is %s', async (nature, expected) => {
    const load = loader.loadNature(1);
    backend.expectOne(`${CLOUD}/boutiques/1`).flush({ id: 1, nom: 'X', nature: { id: 9, name: 'N', ...nature } });
    await load;
    expect(loader.getUnitLabel()).toBe(expected);
  });

  it('replaces missing and placeholder pictures by the basket drawn in the nature colours', () => {
    expect(loader.getUnitLabel()).toBe('Unité');
    expect(loader.getProductImage('https://x/storage/p.png', 'vetement')).toBe('https://x/storage/p.png');
    const drawn = loader.getProductImage('https://x/images/default.png', 'vetement');
    expect(drawn.startsWith('data:image/svg+xml;utf8,')).toBe(true);
    expect(decodeURIComponent(drawn)).toContain('#ec4899');
    expect(loader.getProductImage('   ', 'carburant')).toBe(loader.getDefaultProductImage('carburant'));
  });
});
