import { ChangeDetectionStrategy, Component, OnInit, inject } from '@angular/core';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { NatureProductEditor, natureProductControls } from '../../../sales/products/prod-create/nature-product-editor';
import { FUEL_TYPES, fuelOf } from '../fuel';
import { NatureCategoryFieldComponent } from '../../category-field/category-field.component';

/** A pump and its tank: fuel, pump number, meter index, volume and prices per litre. */
@Component({
  selector: 'app-carburant-prod-create',
  imports: [NatureCategoryFieldComponent, ReactiveFormsModule, RouterLink],
  providers: [NatureProductEditor],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './carburant-prod-create.component.html',
  styleUrl: './carburant-prod-create.component.scss',
})
export class CarburantProdCreateComponent implements OnInit {
  protected readonly editor = inject(NatureProductEditor);
  protected readonly fuelTypes = FUEL_TYPES;

  protected readonly form = new FormGroup({
    ...natureProductControls(),
    type_carburant: new FormControl('', { nonNullable: true, validators: Validators.required }),
    pompe_numero: new FormControl('', { nonNullable: true }),
    capacite_cuve: new FormControl<number | null>(0, Validators.min(0)),
    compteur_initial: new FormControl<number | null>(0, Validators.min(0)),
  });

  ngOnInit(): void {
    this.editor.open(this.form, fuelOf);
  }

  /** The meter is sent on an update too: the backend refuses one below the pump's index, so a form opened before a session cannot rewind it. */
  protected save(): void {
    const v = this.form.getRawValue();
    const config = {
      type_carburant: v.type_carburant,
      pompe_numero: v.pompe_numero,
      compteur_initial: Number(v.compteur_initial ?? 0),
      capacite_cuve: Number(v.capacite_cuve ?? 0),
    };
    this.editor.save(this.form, config, 'Produit carburant enregistré', '/carburant/produits/list');
  }
}
