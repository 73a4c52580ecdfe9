import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { Nature } from '../../core/boutique/boutique.model';
import { NatureService } from '../../core/boutique/nature.service';
import { BoutiqueForm, BoutiqueRecord } from './boutique-form';

export interface NetworkRow {
  id: number;
  nom: string;
  nature?: { name?: string | null } | null;
  sales_count: number;
  revenue: number;
  users_count: number;
}

export interface BoutiqueOpening {
  boutique: BoutiqueForm;
  manager: { name: string; email: string; password: string; telephone: string };
}

/** The owner's boutiques, network figures and the boutique-with-manager creation. */
@Injectable({ providedIn: 'root' })
export class BoutiquesService {
  private readonly data = inject(DataService);
  private readonly natures = inject(NatureService);

  list(): Observable<BoutiqueRecord[] | unknown> {
    return this.data.getAll(EndpointCatalogue.BOUTIQUES);
  }

  natureList(): Observable<Nature[] | { data: Nature[] }> {
    return this.natures.getAllNatures();
  }

  network(): Observable<NetworkRow[] | unknown> {
    return this.data.getAll(`${EndpointCatalogue.API_URL}/boutiques-reports`);
  }

  create(form: BoutiqueForm): Observable<{ message?: string; boutique?: BoutiqueRecord }> {
    return this.data.add(EndpointCatalogue.BOUTIQUES, form);
  }

  update(id: number | string, form: BoutiqueForm): Observable<{ message?: string; boutique?: BoutiqueRecord }> {
    return this.data.updateCat(EndpointCatalogue.BOUTIQUES, id, form);
  }

  remove(id: number | string): Observable<{ message?: string }> {
    return this.data.delete(EndpointCatalogue.BOUTIQUES, id);
  }

  openWithManager(body: BoutiqueOpening): Observable<{ message?: string }> {
    return this.data.add(EndpointCatalogue.BOUTIQUES_STORE_WITH_MANAGER, body);
  }
}
