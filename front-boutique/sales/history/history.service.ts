import { HttpClient } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { Observable, map } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { SaleRecord, listOf } from './sale.model';

export interface SaleReply {
  message?: string;
  venteID?: number;
  factID?: number | null;
}

/**
 * The journal's requests. Reading a sale to correct it, the return, the cancellation and the
 * conversion change what the shop owes or holds: they go to the backend only, never to the
 * offline store, and an empty reply is a failure, not a success.
 */
@Injectable({ providedIn: 'root' })
export class HistoryService {
  private readonly http = inject(HttpClient);
  private readonly data = inject(DataService);

  /** The journal, with the sales still waiting offline first (the data service adds them). */
  sales(): Observable<SaleRecord[]> {
    return this.data.getAll(EndpointCatalogue.VENTEHISTORIQUE).pipe(map((r) => listOf<SaleRecord>(r)));
  }

  /** One sale as the backend holds it now. */
  saleForReturn(id: number): Observable<SaleRecord> {
    return this.online<unknown>(`${EndpointCatalogue.VENTEHISTORIQUE}/${id}`).pipe(
      map((reply) => {
        const sale = listOf<SaleRecord>(reply)[0];
        if (!sale || !Array.isArray(sale.detail_ventes)) throw new Error('Vente introuvable');
        return sale;
      }),
    );
  }

  postReturn(body: unknown): Observable<{ message?: string }> {
    return this.http.post(EndpointCatalogue.RETOURVENTE, body, { headers: this.jsonHeaders() });
  }

  cancel(id: number): Observable<{ message?: string }> {
    return this.online<{ message?: string; annulee?: boolean }>(`${EndpointCatalogue.ANNULEVENTE}/${id}`).pipe(
      map((reply) => {
        if (!reply || reply.annulee !== true) throw new Error("L'annulation n'a pas été confirmée par le serveur");
        return reply;
      }),
    );
  }

  proformas(): Observable<SaleRecord[]> {
    return this.data.getAll(EndpointCatalogue.PROFORMAS).pipe(map((r) => listOf<SaleRecord>(r)));
  }

  convert(id: number | string, body: unknown): Observable<SaleReply> {
    return this.http.post<SaleReply>(`${EndpointCatalogue.PROFORMA_CONVERT}/${id}/convert`, body, { headers: this.jsonHeaders() });
  }

  private online<T>(url: string): Observable<T> {
    return this.http.get<T>(url, { headers: this.data.getHeaders() });
  }

  private jsonHeaders() {
    return this.data.getHeaders().set('Content-Type', 'application/json');
  }
}
