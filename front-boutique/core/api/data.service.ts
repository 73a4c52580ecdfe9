import { HttpClient, HttpContext, HttpHeaders } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { BoutiqueSelection, CurrentBoutiqueStore } from '../boutique/current-boutique.store';
import { OfflineFallbackService } from '../offline/offline-fallback.service';
import { QUIET_FAILURE } from './api-feedback.interceptor';
import { commonHeaders } from './common-headers';

/** Generic backend requests used by most screens, and the current boutique (held by `CurrentBoutiqueStore`). */
@Injectable({ providedIn: 'root' })
export class DataService {
  protected readonly http = inject(HttpClient);
  private readonly offline = inject(OfflineFallbackService);
  private readonly store = inject(CurrentBoutiqueStore);

  /** The current boutique's id and name; every change is seen by those who read it. */
  readonly currentBoutique = this.store.selection;

  getHeaders(): HttpHeaders {
    return new HttpHeaders(commonHeaders());
  }

  private writeHeaders(body: unknown): HttpHeaders {
    const headers = this.getHeaders();
    // Multipart bodies need the boundary the HTTP client writes itself.
    return body instanceof FormData ? headers : headers.set('Content-Type', 'application/json');
  }

  /** `quiet`: a failure is the caller's to log, with no error toast. */
  getAll<T = any>(url: string, options: { quiet?: boolean } = {}): Observable<T> {
    const context = new HttpContext().set(QUIET_FAILURE, options.quiet ?? false);
    return this.offline.getAll(url, this.http.get<T>(url, { headers: this.getHeaders(), context }));
  }

  getById<T = any>(url: string, id: number | string): Observable<T> {
    return this.offline.getById(url, id, this.http.get<T>(`${url}/${id}`, { headers: this.getHeaders() }));
  }

  add<T = any>(url: string, body: unknown): Observable<T> {
    return this.offline.add(url, body, (payload) => this.http.post<T>(url, payload, { headers: this.writeHeaders(payload) }));
  }

  update<T = any>(url: string, body: { id: number | string } & Record<string, any>): Observable<T> {
    return this.http.put<T>(`${url}/${body.id}`, body, { headers: this.writeHeaders(body) });
  }

  updateCat<T = any>(url: string, id: number | string, body: unknown): Observable<T> {
    return this.http.put<T>(`${url}/${id}`, body, { headers: this.writeHeaders(body) });
  }

  delete<T = any>(url: string, id: number | string): Observable<T> {
    return this.http.delete<T>(`${url}/${id}`, { headers: this.getHeaders() });
  }

  /** With two arguments, PATCH url/first with the second as body; otherwise PATCH url with the first as body. */
  patch<T = any>(url: string, first: unknown, second?: unknown): Observable<T> {
    if (second !== undefined) {
      return this.http.patch<T>(`${url}/${first}`, second, { headers: this.writeHeaders(second) });
    }
    return this.http.patch<T>(url, first, { headers: this.writeHeaders(first) });
  }

  getByAnnee<T = any>(url: string, annee: number | string): Observable<T> {
    return this.cachedGet<T>(`${url}/${annee}`, []);
  }

  getByJour<T = any>(url: string, p1: number | string, p2: number | string, p3?: number | string): Observable<T> {
    const path = p3 === undefined || p3 === null ? `${url}/${p1}/${p2}` : `${url}/${p1}/${p2}/${p3}`;
    return this.cachedGet<T>(path, [{ nombre: 0, total: 0 }]);
  }

  getByIntervalle<T = any>(url: string, from: string, to: string): Observable<T> {
    return this.cachedGet<T>(`${url}/${from}/${to}`, []);
  }

  getByLimit<T = any>(url: string, n: number | string): Observable<T> {
    return this.cachedGet<T>(`${url}/${n}`, []);
  }

  /** Offline, the last reply of the same address answers (else `empty`). */
  private cachedGet<T>(url: string, empty: unknown): Observable<T> {
    return this.offline.getCached(url, this.http.get<T>(url, { headers: this.getHeaders() }), empty);
  }

  /** A product created while the backend is out of reach: queued and answered at once. */
  handleOfflineProduit(body: FormData | Record<string, unknown>) {
    return this.offline.handleOfflineProduit(body);
  }

  /** Makes a boutique current (or none); blank values remove the stored keys. */
  setBoutique(id?: number | string | null, nom?: string | null): void {
    this.store.select(id, nom);
  }

  getCurrentBoutique(): BoutiqueSelection {
    return this.store.selection();
  }
}
