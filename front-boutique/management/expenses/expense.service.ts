import { HttpClient } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { DataService } from '../../core/api/data.service';
import { EndpointCatalogue } from '../../core/api/endpoint-catalogue';
import { storedBoutiqueId } from '../../core/storage/storage-keys';
import { Expense, ExpenseDashboard, ExpensePage } from './expense';

/** The current boutique's expenses; the backend takes the boutique from the request's header. */
@Injectable({ providedIn: 'root' })
export class ExpenseService {
  private readonly http = inject(HttpClient);
  private readonly data = inject(DataService);

  private headers(json = false) {
    const headers = this.data.getHeaders();
    return json ? headers.set('Content-Type', 'application/json') : headers;
  }

  getExpenses(page: number): Observable<ExpensePage> {
    return this.http.get<ExpensePage>(EndpointCatalogue.EXPENSES, { headers: this.headers(), params: { page } });
  }

  getExpense(id: number | string): Observable<Expense> {
    return this.http.get<Expense>(`${EndpointCatalogue.EXPENSES}/${id}`, { headers: this.headers() });
  }

  createExpense(expense: Expense): Observable<unknown> {
    return this.http.post(EndpointCatalogue.EXPENSES, expense, { headers: this.headers(true) });
  }

  updateExpense(id: number | string, expense: Expense): Observable<unknown> {
    return this.http.put(`${EndpointCatalogue.EXPENSES}/${id}`, expense, { headers: this.headers(true) });
  }

  deleteExpense(id: number): Observable<unknown> {
    return this.http.delete(`${EndpointCatalogue.EXPENSES}/${id}`, { headers: this.headers() });
  }

  getDashboard(year: number): Observable<ExpenseDashboard> {
    return this.http.get<ExpenseDashboard>(EndpointCatalogue.EXPENSES_DASHBOARD, {
      headers: this.headers(),
      params: { year, boutique_id: storedBoutiqueId() ?? '' },
    });
  }
}
