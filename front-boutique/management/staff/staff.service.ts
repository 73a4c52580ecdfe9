import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { Boutique } from '../../core/boutique/boutique.model';
import { Profile, StaffAccountRequest, StaffUser } from './staff.model';

/** Staff accounts and the signed-in user's profile, through DataService. */
@Injectable({ providedIn: 'root' })
export class StaffService {
  private readonly data = inject(DataService);

  list(): Observable<StaffUser[] | unknown> {
    return this.data.getAll(EndpointCatalogue.USER);
  }

  get(id: number | string): Observable<StaffUser> {
    return this.data.getById(EndpointCatalogue.USER, id);
  }

  create(body: StaffAccountRequest): Observable<{ message?: string }> {
    return this.data.add(EndpointCatalogue.REGISTER, body);
  }

  update(id: number | string, body: StaffAccountRequest): Observable<{ message?: string }> {
    return this.data.updateCat(EndpointCatalogue.USER, id, body);
  }

  toggleStatus(id: number): Observable<{ message?: string }> {
    return this.data.add(`${EndpointCatalogue.USER}/${id}/toggle-status`, {});
  }

  remove(id: number): Observable<{ message?: string }> {
    return this.data.delete(EndpointCatalogue.USER, id);
  }

  boutiques(): Observable<Boutique[] | unknown> {
    return this.data.getAll(EndpointCatalogue.BOUTIQUES);
  }

  profile(id: string): Observable<Profile> {
    return this.data.getById(EndpointCatalogue.PROFIL, id);
  }

  saveProfile(id: string, body: { email: string; nom: string; password: string }): Observable<{ message?: string }> {
    return this.data.updateCat(EndpointCatalogue.PROFIL, id, body);
  }
}
