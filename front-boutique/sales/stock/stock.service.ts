import { HttpClient } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { Observable, map } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { listOf } from '../history/sale.model';
import { Produit } from '../products/product.model';
import { ProductService } from '../products/product.service';
import { Partner, Transfer } from './transfer.model';

/**
 * Replenishment and transfers; none of the writes is queued offline. The replenishment list is
 * kept as its own last reply, never as the offline product list: that list is the till's whole
 * catalogue and this one would replace it.
 */
@Injectable({ providedIn: 'root' })
export class StockService {
  private readonly http = inject(HttpClient);
  private readonly data = inject(DataService);
  private readonly products = inject(ProductService);

  reapproList(): Observable<Produit[]> {
    return this.data.getAll(EndpointCatalogue.REAPPROVISIONNEMENT).pipe(map((r) => listOf<Produit>(r)));
  }

  replenish(body: unknown): Observable<{ message?: string }> {
    return this.products.postReappro(EndpointCatalogue.REAPPROVISIONNEMENT, body);
  }

  transfers(): Observable<Transfer[]> {
    return this.data.getAll(EndpointCatalogue.TRANSFERTS).pipe(map((r) => listOf<Transfer>(r)));
  }

  transfer(id: number): Observable<Transfer> {
    return this.http.get<Transfer>(`${EndpointCatalogue.TRANSFERTS}/${id}`, { headers: this.data.getHeaders() });
  }

  partners(): Observable<Partner[]> {
    return this.data.getAll(EndpointCatalogue.TRANSFERT_BOUTIQUES).pipe(map((r) => listOf<Partner>(r)));
  }

  catalogue(): Observable<Produit[]> {
    return this.data.getAll(EndpointCatalogue.PRODUITS).pipe(map((r) => listOf<Produit>(r)));
  }

  send(body: unknown): Observable<{ message?: string; transfert?: Transfer }> {
    return this.http.post(EndpointCatalogue.TRANSFERTS, body, { headers: this.data.getHeaders().set('Content-Type', 'application/json') });
  }
}
