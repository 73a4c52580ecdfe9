import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { ChiffreReply, Facturation, FiscalYear, InventoryReply } from './turnover.model';

/** Turnover, invoice archive and stock journal, read through DataService (the last replies answer offline). */
@Injectable({ providedIn: 'root' })
export class TurnoverService {
  private readonly data = inject(DataService);

  getChiffre(query: Record<string, string | number>): Observable<ChiffreReply> {
    return this.data.getAll(
      `${EndpointCatalogue.CHIFFREDAFFAIRE}?${new URLSearchParams(query as Record<string, string>)}`,
    );
  }

  getYears(): Observable<FiscalYear[]> {
    return this.data.getAll(EndpointCatalogue.ANNEEVENTE);
  }

  getFactures(annee?: number | null): Observable<Facturation[]> {
    return annee
      ? this.data.getByAnnee(EndpointCatalogue.FACTURATION, annee)
      : this.data.getAll(EndpointCatalogue.FACTURATION);
  }

  getInventaire(debut?: string, fin?: string): Observable<InventoryReply> {
    return debut && fin
      ? this.data.getByIntervalle(EndpointCatalogue.INVENTAIRE, debut, fin)
      : this.data.getAll(EndpointCatalogue.INVENTAIRE);
  }
}
