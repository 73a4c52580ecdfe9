import { HttpClient } from '@angular/common/http';
import { Injectable, NgZone, inject } from '@angular/core';
import { Observable, catchError, defer, from, map, of, switchMap, throwError } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { inZone } from '../../core/offline/in-zone';
import { NetworkService } from '../../core/offline/network.service';
import { OfflineFallbackService } from '../../core/offline/offline-fallback.service';
import { OfflineStorageService } from '../../core/offline/offline-storage.service';
import { Produit } from './product.model';

const noReply = (err: unknown): boolean => (err as { status?: number } | null)?.status === 0;

/** Saving and opening single products, shared by the generic and the nature product forms. */
@Injectable({ providedIn: 'root' })
export class ProductService {
  private readonly http = inject(HttpClient);
  private readonly data = inject(DataService);
  private readonly network = inject(NetworkService);
  private readonly storage = inject(OfflineStorageService);
  private readonly offline = inject(OfflineFallbackService);
  private readonly zone = inject(NgZone);

  private headers(body?: unknown) {
    const headers = this.data.getHeaders();
    return body === undefined || body instanceof FormData ? headers : headers.set('Content-Type', 'application/json');
  }

  /** The product with its stock; the offline copy when the backend cannot be reached. */
  editProd(id: number | string): Observable<Produit> {
    const local = () =>
      from(this.storage.getProduitById(String(id))).pipe(
        map((p) => p as Produit),
        inZone(this.zone),
      );
    if (!this.network.isOnline) return defer(local);
    return this.http
      .get<Produit>(`${EndpointCatalogue.API_URL}/produits/editProd/${id}`, {
        headers: this.headers(),
      })
      .pipe(
        catchError((err) => (noReply(err) ? local().pipe(switchMap((p) => (p ? of(p) : throwError(() => err)))) : throwError(() => err))),
      );
  }

  /** Creates a product; offline it is queued and the provisional product answers at once. */
  createProduit(url: string, form: FormData): Observable<Produit & { message?: string }> {
    return this.offline.add(url, form, () => this.http.post<Produit>(url, form, { headers: this.headers(form) }));
  }

  updateProd(id: number | string, form: FormData): Observable<Produit & { message?: string }> {
    return this.http.post<Produit>(`${EndpointCatalogue.API_URL}/produits/${id}`, form, { headers: this.headers(form) });
  }

  postReappro<T = unknown>(url: string, body: unknown): Observable<T> {
    return this.http.post<T>(url, body, { headers: this.headers(body) });
  }
}
