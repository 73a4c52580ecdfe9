import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { Boutique } from '../../core/boutique/boutique.model';
import { Customer, CustomerForm, CustomerSheet } from './customer.model';

/** The customer requests of the boutique, through DataService (it keeps the last list for offline use). */
@Injectable({ providedIn: 'root' })
export class CustomersService {
  private readonly data = inject(DataService);

  list(): Observable<Customer[] | unknown> {
    return this.data.getAll(EndpointCatalogue.CLIENT);
  }

  sheet(id: number): Observable<CustomerSheet> {
    return this.data.getById(EndpointCatalogue.CLIENT, id);
  }

  save(form: CustomerForm): Observable<{ message?: string }> {
    return form.id ? this.data.update(EndpointCatalogue.CLIENT, { ...form, id: form.id }) : this.data.add(EndpointCatalogue.CLIENT, form);
  }

  remove(id: number): Observable<{ message?: string }> {
    return this.data.delete(EndpointCatalogue.CLIENT, id);
  }

  ranking(): Observable<Customer[] | unknown> {
    return this.data.getAll(EndpointCatalogue.CLIENTFIDELE);
  }

  boutique(id: string): Observable<Boutique & { indicatif_pays?: string | null }> {
    return this.data.getById(EndpointCatalogue.BOUTIQUES, id);
  }
}
