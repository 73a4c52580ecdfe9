import { ChangeDetectionStrategy, Component, OnInit, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { map } from 'rxjs';
import { NatureProductEditor, natureProductControls } from '../../../sales/products/prod-create/nature-product-editor';
import { FOOD_UNITS, foodOf } from '../food';
import { NatureCategoryFieldComponent } from '../../category-field/category-field.component';

/** A food article with its expiry date (DLC), lot, unit of sale and storage. */
@Component({
  selector: 'app-alimentation-prod-create',
  imports: [NatureCategoryFieldComponent, ReactiveFormsModule, RouterLink],
  providers: [NatureProductEditor],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './alimentation-prod-create.component.html',
  styleUrl: './alimentation-prod-create.component.scss',
})
export class AlimentationProdCreateComponent implements OnInit {
  protected readonly editor = inject(NatureProductEditor);
  protected readonly units = FOOD_UNITS;
  protected readonly list = '/alimentation/produits/list';

  protected readonly form = new FormGroup({
    ...natureProductControls(),
    unite_mesure: new FormControl('Unité', { nonNullable: true, validators: Validators.required }),
    date_expiration: new FormControl('', { nonNullable: true, validators: Validators.required }),
    num_lot: new FormControl('', { nonNullable: true }),
    temperature_stockage: new FormControl('', { nonNullable: true }),
    est_perissable: new FormControl(true, { nonNullable: true }),
  });
  /** Follows the form as the article to edit arrives, so the save button wakes up with it. */
  protected readonly canSave = toSignal(this.form.statusChanges.pipe(map((s) => s === 'VALID')), {
    initialValue: this.form.valid,
  });

  ngOnInit(): void {
    this.editor.open(this.form, foodOf);
  }

  protected save(): void {
    const { date_expiration, num_lot, unite_mesure, temperature_stockage, est_perissable } = this.form.getRawValue();
    const config = { date_expiration, num_lot, unite_mesure, temperature_stockage, est_perissable };
    this.editor.save(this.form, config, 'Produit alimentaire enregistré', this.list);
  }
}
