import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../api/data.service';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { Nature } from './boutique.model';

export type NaturePayload = Pick<Nature, 'name' | 'description' | 'is_active' | 'config'>;

/** The list of business natures the owner manages. */
@Injectable({ providedIn: 'root' })
export class NatureService {
  private readonly data = inject(DataService);

  getAllNatures(): Observable<Nature[] | { data: Nature[] }> {
    return this.data.getAll(EndpointCatalogue.NATURES);
  }

  getNature(id: number | string): Observable<Nature> {
    return this.data.getById(EndpointCatalogue.NATURES, id);
  }

  createNature(body: NaturePayload): Observable<Nature> {
    return this.data.add(EndpointCatalogue.NATURES, body);
  }

  updateNature(id: number | string, body: NaturePayload): Observable<Nature> {
    return this.data.updateCat(EndpointCatalogue.NATURES, id, body);
  }

  deleteNature(id: number | string): Observable<unknown> {
    return this.data.delete(EndpointCatalogue.NATURES, id);
  }
}
