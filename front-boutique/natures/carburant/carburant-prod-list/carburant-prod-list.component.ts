import { DecimalPipe } from '@angular/common';
import { ChangeDetectionStrategy, Component, OnInit } from '@angular/core';
import { RouterLink } from '@angular/router';
import { ConfirmDialogComponent } from '../../../core/ui/confirm/confirm-dialog.component';
import { NatureProducts } from '../../nature-products';
import { fuelOf, LOW_TANK, tankLevel } from '../fuel';

/** Every product of the station as a card; pumps show their tank level and meter. */
@Component({
  selector: 'app-carburant-prod-list',
  imports: [DecimalPipe, RouterLink, ConfirmDialogComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './carburant-prod-list.component.html',
  styleUrl: './carburant-prod-list.component.scss',
})
export class CarburantProdListComponent implements OnInit {
  private readonly catalogue = new NatureProducts('Produit supprimé');

  protected readonly products = this.catalogue.list;
  protected readonly deleting = this.catalogue.deleting;
  protected readonly fuelOf = fuelOf;
  protected readonly tankLevel = tankLevel;
  protected readonly lowTank = LOW_TANK;

  ngOnInit(): void {
    this.catalogue.load();
  }

  protected confirmDelete(): void {
    this.catalogue.confirmDelete();
  }
}
