import { HttpClient } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import {
  BalanceSheet,
  Compte,
  EcritureReply,
  Filters,
  IncomeStatement,
  Journal,
  LedgerAccount,
  NewCompte,
  NewEcriture,
  TrialBalance,
} from './accounting.model';
import { setFilters } from './accounting';

/** The books of the current boutique, under /comptabilite; each filter is sent only when set. */
@Injectable({ providedIn: 'root' })
export class ComptaApiService {
  private readonly http = inject(HttpClient);
  private readonly data = inject(DataService);

  private get<T>(path: string, filters: Filters = {}): Observable<T> {
    return this.http.get<T>(`${EndpointCatalogue.COMPTABILITE}/${path}`, {
      headers: this.data.getHeaders(),
      params: setFilters(filters),
    });
  }

  private post<T>(path: string, body: unknown): Observable<T> {
    return this.http.post<T>(`${EndpointCatalogue.COMPTABILITE}/${path}`, body, {
      headers: this.data.getHeaders().set('Content-Type', 'application/json'),
    });
  }

  getComptes(filters: Filters): Observable<Compte[]> {
    return this.get('comptes', filters);
  }

  createCompte(compte: NewCompte): Observable<unknown> {
    return this.post('comptes', compte);
  }

  getJournaux(): Observable<Journal[]> {
    return this.get('journaux');
  }

  getEcritures(filters: Filters): Observable<EcritureReply> {
    return this.get('ecritures', filters);
  }

  createEcriture(ecriture: NewEcriture): Observable<unknown> {
    return this.post('ecritures', ecriture);
  }

  getGrandLivre(filters: Filters): Observable<LedgerAccount[]> {
    return this.get('grand-livre', filters);
  }

  getBalance(filters: Filters): Observable<TrialBalance> {
    return this.get('balance', filters);
  }

  getCompteResultat(filters: Filters): Observable<IncomeStatement> {
    return this.get('compte-resultat', filters);
  }

  getBilan(filters: Filters): Observable<BalanceSheet> {
    return this.get('bilan', filters);
  }
}
