import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { AnneeVente, BoutiqueStats, PeriodFigures, RecentLine, Summary, TopProduit } from './dashboard.model';

/** The dashboards' and fiscal years' requests, through the shared data service (cached for offline reads). */
@Injectable({ providedIn: 'root' })
export class DashboardService {
  private readonly data = inject(DataService);

  dayFigures(annee: number, mois: number, jour: number): Observable<PeriodFigures[]> {
    return this.data.getByJour(EndpointCatalogue.VENTESPARJOUR, annee, mois, jour);
  }

  monthFigures(annee: number, mois: number): Observable<PeriodFigures[]> {
    return this.data.getByJour(EndpointCatalogue.VENTESPARMOIS, annee, mois);
  }

  yearFigures(annee: number): Observable<PeriodFigures[]> {
    return this.data.getByAnnee(EndpointCatalogue.VENTESPARANNEE, annee);
  }

  topVentes(size: 5 | 10): Observable<TopProduit[]> {
    return size === 5
      ? this.data.getAll(EndpointCatalogue.TOPVENTE)
      : this.data.getByLimit(EndpointCatalogue.TOPVENTE, size);
  }

  recentLines(): Observable<RecentLine[]> {
    return this.data.getAll(EndpointCatalogue.VENTERECENTE);
  }

  clients(): Observable<unknown[]> {
    return this.data.getAll(EndpointCatalogue.CLIENT);
  }

  summary(): Observable<Summary> {
    return this.data.getAll(EndpointCatalogue.SUMMARY);
  }

  boutiqueStats(id: number | string): Observable<BoutiqueStats> {
    return this.data.getAll(`${EndpointCatalogue.BOUTIQUES}/${id}/stats`);
  }

  annees(): Observable<AnneeVente[]> {
    return this.data.getAll(EndpointCatalogue.ANNEEVENTE);
  }

  createAnnee(annee: number): Observable<unknown> {
    return this.data.add(EndpointCatalogue.ANNEEVENTE, { annee, is_active: true });
  }

  toggleAnnee(id: number): Observable<unknown> {
    return this.data.patch(EndpointCatalogue.ANNEEVENTE, `${id}/toggle-status`, {});
  }

  deleteAnnee(id: number): Observable<unknown> {
    return this.data.delete(EndpointCatalogue.ANNEEVENTE, id);
  }
}
