import { HttpClient } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { isBoutiqueIdSet, storedBoutiqueId } from '../../core/storage/storage-keys';
import { ClosingRequest, SessionStatus, TicketZ } from '../cash/cash.model';
import { Rapport, RapportPage } from './rapport.model';

/**
 * Daily reports and the cash session. These requests go straight to the backend: a closing must
 * never be answered from the offline cache nor queued for later.
 */
@Injectable({ providedIn: 'root' })
export class RapportService {
  private readonly http = inject(HttpClient);
  private readonly data = inject(DataService);

  private get headers() {
    return this.data.getHeaders();
  }

  getSessionStatus(date: string): Observable<SessionStatus> {
    const params: Record<string, string> = date ? { date } : {};
    return this.http.get<SessionStatus>(EndpointCatalogue.CAISSE_STATUS, { headers: this.headers, params });
  }

  cloturerCaisse(
    body: ClosingRequest,
  ): Observable<{ report: Rapport; ticket_z: TicketZ; whatsapp_link?: string | null }> {
    return this.http.post<{ report: Rapport; ticket_z: TicketZ; whatsapp_link?: string }>(
      EndpointCatalogue.CAISSE_CLOTURER,
      body,
      {
        headers: this.headers.set('Content-Type', 'application/json'),
      },
    );
  }

  getTicketZ(id: number): Observable<TicketZ> {
    return this.http.get<TicketZ>(`${EndpointCatalogue.CAISSE_TICKET_Z}/${id}`, { headers: this.headers });
  }

  downloadPdf(id: number): Observable<Blob> {
    return this.http.get(`${EndpointCatalogue.RAPPORTS}/${id}/download`, {
      headers: this.headers,
      responseType: 'blob',
    });
  }

  getRapports(
    page: number,
    startDate?: string,
    endDate?: string,
    boutiqueId?: string | number | null,
  ): Observable<RapportPage> {
    const params: Record<string, string> = { page: String(page) };
    if (startDate) params['start_date'] = startDate;
    if (endDate) params['end_date'] = endDate;
    const boutique = this.boutiqueId(boutiqueId);
    if (boutique !== null) params['boutique_id'] = String(boutique);
    return this.http.get<RapportPage>(EndpointCatalogue.RAPPORTS, { headers: this.headers, params });
  }

  generateRapport(
    date: string,
    boutiqueId?: string | number | null,
  ): Observable<{ message?: string; report?: Rapport }> {
    const boutique = this.boutiqueId(boutiqueId);
    const body = boutique === null ? { date } : { date, boutique_id: Number(boutique) };
    return this.http.post<{ message?: string; report?: Rapport }>(`${EndpointCatalogue.RAPPORTS}/generer`, body, {
      headers: this.headers.set('Content-Type', 'application/json'),
    });
  }

  sendWhatsApp(id: number): Observable<{ message?: string; whatsapp_link?: string }> {
    return this.http.post<{ message?: string; whatsapp_link?: string }>(
      `${EndpointCatalogue.RAPPORTS}/${id}/whatsapp`,
      {},
      {
        headers: this.headers.set('Content-Type', 'application/json'),
      },
    );
  }

  private boutiqueId(given: string | number | null | undefined): string | null {
    const id = given === undefined || given === null ? storedBoutiqueId() : String(given);
    return isBoutiqueIdSet(id) ? id : null;
  }
}
