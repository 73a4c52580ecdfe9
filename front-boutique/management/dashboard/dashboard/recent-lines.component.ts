import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { RouterLink } from '@angular/router';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { RecentLine } from '../dashboard.model';

const SHOWN = 8;

/** "Dernières Transactions Enregistrées": the latest sale lines of the boutique. */
@Component({
  selector: 'app-dashboard-recent-lines',
  imports: [DecimalPipe, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './recent-lines.component.html',
  styleUrl: './recent-lines.component.scss',
})
export class RecentLinesComponent {
  private readonly natureLoader = inject(NatureLoaderService);
  readonly lines = input.required<RecentLine[]>();
  readonly historyLink = input.required<string>();
  readonly saleLink = input.required<string>();
  protected readonly shown = computed(() => this.lines().slice(0, SHOWN));

  protected image(line: RecentLine): string {
    return line.produit?.image || this.natureLoader.getDefaultProductImage();
  }
}
