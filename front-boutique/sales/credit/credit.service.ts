import { HttpClient } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { Observable, map } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { SaleReply } from '../history/history.service';
import { SaleRecord, listOf } from '../history/sale.model';
import { AgingReport, SaleDossier, SaleMovement } from './credit.model';

const EMPTY_AGING: AgingReport = { total_receivables: 0, total_current: 0, total_30_60: 0, total_over_60: 0, debtors_count: 0, debtors: [] };

/** Credit sales, the sale dossier, repayments and the aged balance. Repayments and conversions go to the backend only. */
@Injectable({ providedIn: 'root' })
export class CreditService {
  private readonly http = inject(HttpClient);
  private readonly data = inject(DataService);

  credits(): Observable<SaleRecord[]> {
    return this.data.getAll(EndpointCatalogue.CREDITS).pipe(map((r) => listOf<SaleRecord>(r)));
  }

  dossier(id: number | string): Observable<SaleDossier> {
    return this.data.getById<SaleDossier>(EndpointCatalogue.CREDIT_STATEMENT, id);
  }

  movements(id: number | string): Observable<SaleMovement[]> {
    return this.data.getAll(`${EndpointCatalogue.CREDIT_STATEMENT}/${id}/history`).pipe(map((r) => listOf<SaleMovement>(r)));
  }

  repay(body: unknown): Observable<{ message?: string }> {
    return this.http.post(EndpointCatalogue.CREDIT_PAYMENTS, body, { headers: this.jsonHeaders() });
  }

  convert(id: number | string): Observable<SaleReply> {
    const body = { type_paiement: 'contant', moyen_paiement: 'especes', montant_avance: 0 };
    return this.http.post<SaleReply>(`${EndpointCatalogue.PROFORMA_CONVERT}/${id}/convert`, body, { headers: this.jsonHeaders() });
  }

  aging(): Observable<AgingReport> {
    return this.data.getAll<AgingReport | null>(EndpointCatalogue.CLIENT_AGING).pipe(
      map((r) => (r && typeof r === 'object' && !Array.isArray(r) ? { ...EMPTY_AGING, ...r, debtors: r.debtors ?? [] } : EMPTY_AGING)),
    );
  }

  boutiqueName(id: string): Observable<string | null> {
    return this.data.getById<{ nom?: string } | null>(EndpointCatalogue.BOUTIQUES, id).pipe(map((b) => b?.nom ?? null));
  }

  private jsonHeaders() {
    return this.data.getHeaders().set('Content-Type', 'application/json');
  }
}
