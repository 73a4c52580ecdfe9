import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { NatureProductEditor, natureProductControls } from '../../../sales/products/prod-create/nature-product-editor';
import { Produit } from '../../../sales/products/product.model';
import { COLOURS, coloursOf, LOTS, SIZES, sizesOf, toggled } from '../clothing';
import { NatureCategoryFieldComponent } from '../../category-field/category-field.component';

const isFabricCategory = (nom: string | undefined): boolean => (nom ?? '').toLowerCase().includes('pagne');

/** An article: sizes, colours, material; a fabric is sold by the metre at the price of its lot. */
@Component({
  selector: 'app-vetement-prod-create',
  imports: [NatureCategoryFieldComponent, ReactiveFormsModule, RouterLink],
  providers: [NatureProductEditor],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './vetement-prod-create.component.html',
  styleUrl: './vetement-prod-create.component.scss',
})
export class VetementProdCreateComponent implements OnInit {
  protected readonly editor = inject(NatureProductEditor);
  protected readonly sizes = SIZES;
  protected readonly colours = COLOURS;
  protected readonly lots = LOTS;
  protected readonly pagneMode = signal(false);
  protected readonly tailles = signal<string[]>([]);
  protected readonly couleurs = signal<string[]>([]);

  protected readonly form = new FormGroup({
    ...natureProductControls(),
    quantite: new FormControl<number | null>(1, [Validators.required, Validators.min(0)]),
    matiere: new FormControl('', { nonNullable: true }),
    unite_mesure: new FormControl<number | null>(1),
  });

  ngOnInit(): void {
    this.form.controls.categorie_id.valueChanges.subscribe((id) => {
      // Choosing a fabric category turns the metre mode on, never off.
      if (isFabricCategory(this.editor.categories().find((c) => c.id === Number(id))?.nom)) this.setPagneMode(true);
    });
    this.editor.open(this.form, (p) => this.attributesOf(p));
  }

  private attributesOf(p: Produit): { matiere: string; unite_mesure: number } {
    this.tailles.set(sizesOf(p.config));
    this.couleurs.set(coloursOf(p.config));
    this.setPagneMode(isFabricCategory(p.categorie?.nom));
    const lot = Number(p.config?.['unite_mesure']);
    return { matiere: String(p.config?.['matiere'] ?? ''), unite_mesure: Number.isFinite(lot) && lot > 0 ? lot : 1 };
  }

  /** In fabric mode the lot size is required: a price with no lot would be read per metre. */
  protected setPagneMode(on: boolean): void {
    this.pagneMode.set(on);
    const lot = this.form.controls.unite_mesure;
    lot.setValidators(on ? [Validators.required, Validators.min(1)] : []);
    lot.updateValueAndValidity();
  }

  protected toggleSize(size: string, checked: boolean): void {
    this.tailles.update((list) => toggled(list, size, checked, SIZES));
  }

  protected toggleColour(colour: string, checked: boolean): void {
    this.couleurs.update((list) => toggled(list, colour, checked, COLOURS.map((c) => c.name)));
  }

  protected save(): void {
    const v = this.form.getRawValue();
    const config: Record<string, unknown> = { tailles: this.tailles(), couleurs: this.couleurs(), matiere: v.matiere };
    if (this.pagneMode()) config['unite_mesure'] = Number(v.unite_mesure);
    this.editor.save(this.form, config, 'Produit enregistré avec succès', '/vetement/produits/list');
  }
}
