import { HttpHeaders, provideHttpClient } from '@angular/common/http';
import { HttpTestingController, provideHttpClientTesting } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';
import { firstValueFrom } from 'rxjs';
import { beforeEach, describe, expect, it } from 'vitest';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { HistoryService } from './history.service';

let service: HistoryService;
let http: HttpTestingController;

beforeEach(() => {
  TestBed.configureTestingModule({
    providers: [
      provideHttpClient(),
      provideHttpClientTesting(),
      // No offline fall-back may answer these requests: the data service offers none here.
      { provide: DataService, useValue: { getHeaders: () => new HttpHeaders() } },
    ],
  });
  service = TestBed.inject(HistoryService);
  http = TestBed.inject(HttpTestingController);
});

describe('HistoryService, writes that need the backend', () => {
  it('a cancellation confirmed by the backend succeeds', async () => {
    const reply = firstValueFrom(service.cancel(5));
    http.expectOne(`${EndpointCatalogue.ANNULEVENTE}/5`).flush({ message: 'ok', annulee: true });
    await expect(reply).resolves.toMatchObject({ annulee: true });
  });

  it.each([
    ['an empty reply', (r: ReturnType<HttpTestingController['expectOne']>) => r.flush(null)],
    ['an unreachable backend', (r: ReturnType<HttpTestingController['expectOne']>) => r.error(new ProgressEvent('error'), { status: 0 })],
  ])('a cancellation answered by %s fails', async (_name, answer) => {
    const reply = firstValueFrom(service.cancel(5));
    answer(http.expectOne(`${EndpointCatalogue.ANNULEVENTE}/5`));
    await expect(reply).rejects.toBeTruthy();
  });

  it('reading a sale for return without its lines fails instead of opening an empty dialog', async () => {
    const reply = firstValueFrom(service.saleForReturn(5));
    http.expectOne(`${EndpointCatalogue.VENTEHISTORIQUE}/5`).flush([]);
    await expect(reply).rejects.toBeTruthy();
  });
});
