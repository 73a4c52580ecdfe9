import { ChangeDetectionStrategy, Component, OnInit, inject } from '@angular/core';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { NatureProductEditor, natureProductControls } from '../../../sales/products/prod-create/nature-product-editor';
import { BRANDS, CONDITIONS, deviceOf, RAM, STORAGE } from '../device';
import { NatureCategoryFieldComponent } from '../../category-field/category-field.component';

/** A device: brand, model, IMEI or serial number, memory, condition, prices and picture. */
@Component({
  selector: 'app-telephonie-prod-create',
  imports: [NatureCategoryFieldComponent, ReactiveFormsModule, RouterLink],
  providers: [NatureProductEditor],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './telephonie-prod-create.component.html',
  styleUrl: './telephonie-prod-create.component.scss',
})
export class TelephonieProdCreateComponent implements OnInit {
  protected readonly editor = inject(NatureProductEditor);
  protected readonly brands = BRANDS;
  protected readonly ram = RAM;
  protected readonly storage = STORAGE;
  protected readonly conditions = CONDITIONS;

  protected readonly form = new FormGroup({
    ...natureProductControls(),
    // A new device is one unit.
    quantite: new FormControl<number | null>(1, [Validators.required, Validators.min(0)]),
    marque: new FormControl('', { nonNullable: true }),
    modele: new FormControl('', { nonNullable: true }),
    imei: new FormControl('', { nonNullable: true }),
    ram: new FormControl('', { nonNullable: true }),
    stockage: new FormControl('', { nonNullable: true }),
    etat: new FormControl('Neuf', { nonNullable: true }),
  });

  ngOnInit(): void {
    this.editor.open(this.form, deviceOf);
  }

  protected save(): void {
    const { marque, modele, imei, ram, stockage, etat } = this.form.getRawValue();
    this.editor.save(
      this.form,
      { marque, modele, imei: imei.trim(), ram, stockage, etat },
      'Produit enregistré',
      '/telephonie/produits/list',
    );
  }
}
