import { HttpHeaders, provideHttpClient } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { ToastrService } from 'ngx-toastr';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../core/feedback/busy-overlay.service';
import { ExportService } from './export.service';

let service: ExportService;
let http: HttpTestingController;
let current: { id: string | null; nom: string | null };
const toastr = { info: vi.fn(), success: vi.fn(), error: vi.fn() };
const busy = { show: vi.fn(), hide: vi.fn() };

beforeEach(() => {
  localStorage.clear();
  vi.clearAllMocks();
  current = { id: null, nom: null };
  TestBed.configureTestingModule({
    providers: [
      provideHttpClient(),
      provideHttpClientTesting(),
      { provide: ToastrService, useValue: toastr },
      { provide: BusyOverlayService, useValue: busy },
      { provide: DataService, useValue: { getCurrentBoutique: () => current, getHeaders: () => new HttpHeaders() } },
    ],
  });
  service = TestBed.inject(ExportService);
  http = TestBed.inject(HttpTestingController);
});

describe('ExportService', () => {
  it('takes the boutique from the extra fields, then the inventory id, then the current one, then storage', () => {
    localStorage.setItem('boutique_id', '9');
    expect(service.pdfRequest('facture', 4)).toEqual({ type: 'facture', id: 4, boutique_id: 9 });
    current = { id: '3', nom: 'Centre' };
    expect(service.pdfRequest('facture', 4).boutique_id).toBe(3);
    expect(service.pdfRequest('inventaire', 7).boutique_id).toBe(7);
    expect(service.pdfRequest('inventaire', 7, { boutique_id: '5', start_date: '2026-01-01' })).toEqual({
      type: 'inventaire',
      id: 7,
      boutique_id: '5',
      start_date: '2026-01-01',
    });
  });

  it('leaves the boutique out when none is known', () => {
    expect(service.pdfRequest('journal')).toEqual({ type: 'journal', id: 0 });
  });

  it('saves the reply under the default name and always hides the overlay', async () => {
    const created = vi.fn(() => 'blob:pdf');
    Object.assign(URL, { createObjectURL: created, revokeObjectURL: vi.fn() });
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => undefined);
    const done = service.downloadPdf('balance');
    const req = http.expectOne(EndpointCatalogue.PDF_GENERATE);
    expect(req.request.responseType).toBe('blob');
    req.flush(new Blob(['%PDF-1.7']));
    await done;
    const link = click.mock.contexts[0] as HTMLAnchorElement;
    expect(link.download).toBe('balance-export.pdf');
    expect(toastr.success).toHaveBeenCalledWith('PDF téléchargé avec succès', 'Succès');
    expect(busy.hide).toHaveBeenCalled();
  });

  it('reports a print preparation failure', async () => {
    const done = service.printPdf('facture', 12);
    http.expectOne(EndpointCatalogue.PDF_GENERATE).flush(new Blob(['x']), { status: 500, statusText: 'Erreur' });
    await done;
    expect(toastr.error).toHaveBeenCalledWith("Erreur lors de la préparation de l'impression", 'Erreur');
    expect(busy.hide).toHaveBeenCalled();
  });
});
