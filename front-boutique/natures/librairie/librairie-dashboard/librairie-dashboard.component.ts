import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit, computed } from '@angular/core';
import { NatureDashboardData } from '../../nature-dashboard';
import { isbnLabel } from '../book';

/** The bookshop at a glance: titles, stock value and the latest books sold with their ISBN. */
@Component({
  selector: 'app-librairie-dashboard',
  imports: [DecimalPipe],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './librairie-dashboard.component.html',
  styleUrl: './librairie-dashboard.component.scss',
})
export class LibrairieDashboardComponent implements OnInit {
  private readonly home = new NatureDashboardData();

  protected readonly summary = this.home.summary;
  protected readonly lines = computed(() =>
    this.home
      .recent()
      .slice(0, 5)
      .map((line) => ({
        line,
        isbn: isbnLabel({ config: line.produit.config ?? null }),
        amount: line.prix_unitaire * line.quantite,
      })),
  );

  ngOnInit(): void {
    this.home.load(false);
  }
}
