import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { Produit } from './product.model';

type Saved = Produit & { message?: string };

/**
 * Saving and opening single products, shared by the generic and the nature product forms. Every
 * call goes through `DataService`, so the offline rules (a product opened from the offline copy,
 * a new product queued) are those of the offline policy.
 */
@Injectable({ providedIn: 'root' })
export class ProductService {
  private readonly data = inject(DataService);

  /** The product with its stock; the offline copy when the backend cannot be reached. */
  editProd(id: number | string): Observable<Produit> {
    return this.data.getById<Produit>(`${EndpointCatalogue.PRODUITS}/editProd`, id);
  }

  /** Creates a product; offline it is queued and the provisional product answers at once. */
  createProduit(url: string, form: FormData): Observable<Saved> {
    return this.data.add<Saved>(url, form);
  }

  /** PHP reads multipart bodies of POST requests only: the backend takes the update (with its image) as a POST. */
  updateProd(id: number | string, form: FormData): Observable<Saved> {
    return this.data.add<Saved>(`${EndpointCatalogue.PRODUITS}/${id}`, form);
  }

  postReappro<T = unknown>(url: string, body: unknown): Observable<T> {
    return this.data.add<T>(url, body);
  }
}
