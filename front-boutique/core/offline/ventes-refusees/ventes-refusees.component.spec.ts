import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { TestBed } from '@angular/core/testing';
import { ToastrService } from 'ngx-toastr';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { OfflineStorageService } from '../offline-storage.service';
import { OfflineSyncService } from '../offline-sync.service';
import { VentesRefuseesComponent } from './ventes-refusees.component';

const toastr = { success: vi.fn(), error: vi.fn() };
const sync = { refreshPendingCount: vi.fn(async () => 0) };

/** Queues a sale in a boutique and has the backend refuse it. */
async function refuse(storage: OfflineStorageService, boutique: string, vente: Record<string, unknown>, motif: string): Promise<string> {
  localStorage.setItem('boutique_id', boutique);
  const id = await storage.queueOfflineVente(vente);
  await storage.refuseVentes(
    [{ offline_id: id, motif, erreurs: { 'produits.0.quantite': [motif, 'Quantité au-delà du stock.'] } }],
    Number(boutique),
  );
  return id;
}

describe('VentesRefuseesComponent', () => {
  let storage: OfflineStorageService;

  beforeEach(() => {
    globalThis.indexedDB = new IDBFactory();
    vi.clearAllMocks();
    TestBed.configureTestingModule({
      providers: [
        { provide: ToastrService, useValue: toastr },
        { provide: OfflineSyncService, useValue: sync },
      ],
    });
    storage = TestBed.inject(OfflineStorageService);
  });

  afterEach(() => vi.restoreAllMocks());

  async function open() {
    const fixture = TestBed.createComponent(VentesRefuseesComponent);
    fixture.detectChanges();
    await vi.waitFor(() => {
      fixture.detectChanges();
      expect(fixture.nativeElement.querySelector('.kv-refused-page').textContent).not.toBe('');
      expect(fixture.nativeElement.querySelector('.kv-empty, .kv-refused-detail')).not.toBeNull();
    });
    return fixture;
  }

  const text = (el: HTMLElement, selector: string) => (el.querySelector(selector)?.textContent ?? '').replace(/\s+/g, ' ').trim();

  it("shows the current boutique's refused sales with their reason and lines", async () => {
    await refuse(storage, '4', { produits: [], montant_total: 100 }, 'Autre boutique');
    await refuse(
      storage,
      '3',
      {
        client_nom: 'Awa Traoré',
        montant_total: 2500,
        produits: [{ produits: { id: 5, nom: 'Savon', reference: 'SAV-1' }, quantite: 5, prix_vendu: 500 }],
      },
      'Stock insuffisant pour Savon.',
    );
    const el: HTMLElement = (await open()).nativeElement;
    expect(el.querySelectorAll('tbody tr').length).toBeGreaterThan(0);
    expect(text(el, '.kv-table tbody')).toContain('Awa Traoré');
    expect(text(el, '.kv-table tbody')).not.toContain('Autre boutique');
    const detail = text(el, '.kv-refused-detail');
    expect(detail).toContain('Stock insuffisant pour Savon.');
    expect(detail).toContain('Quantité au-delà du stock.');
    expect(detail).toContain('Savon SAV-1');
    expect(detail).toContain('2,500 FCFA');
  });

  it('prints the sale shown, and deletes it only once confirmed', async () => {
    const id = await refuse(storage, '3', { produits: [], montant_total: 700 }, 'Client inconnu.');
    const print = vi.spyOn(window, 'print').mockImplementation(() => undefined);
    const fixture = await open();
    const el: HTMLElement = fixture.nativeElement;
    (el.querySelector('.kv-detail-actions .kv-btn') as HTMLButtonElement).click();
    fixture.detectChanges();
    await vi.waitFor(() => expect(print).toHaveBeenCalledTimes(1));

    (el.querySelector('.kv-detail-actions .kv-btn-danger') as HTMLButtonElement).click();
    fixture.detectChanges();
    expect(text(el, '.kv-modal')).toContain('Supprimer cette vente refusée ?');
    expect((await storage.getRefusedVentes()).map((r) => r['offline_id'])).toEqual([id]);
    (el.querySelector('.kv-modal .kv-btn-danger') as HTMLButtonElement).click();
    await vi.waitFor(() => {
      fixture.detectChanges();
      expect(text(el, '.kv-empty')).toBe('Aucune vente refusée sur cet appareil.');
    });
    expect(await storage.getRefusedVentes()).toEqual([]);
    expect(sync.refreshPendingCount).toHaveBeenCalled();
  });
});
