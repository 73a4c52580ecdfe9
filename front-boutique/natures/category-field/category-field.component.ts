import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { ControlContainer, ReactiveFormsModule } from '@angular/forms';
import { Categorie } from '../../sales/products/product.model';

/** The category select of a nature's product form, bound to the parent form's `categorie_id`. */
@Component({
  selector: 'app-nature-category-field',
  imports: [ReactiveFormsModule],
  changeDetection: ChangeDetectionStrategy.OnPush,
  // Joins the enclosing form group, so `formControlName` resolves against the parent's form.
  viewProviders: [{ provide: ControlContainer, useFactory: () => inject(ControlContainer, { skipSelf: true }) }],
  template: `
    <label class="kv-field">
      <span>Catégorie</span>
      <select class="kv-input" formControlName="categorie_id">
        <option [ngValue]="null">Sélectionner une catégorie</option>
        @for (c of categories(); track c.id) {
          <option [ngValue]="c.id">{{ c.nom }}</option>
        }
      </select>
    </label>
  `,
})
export class NatureCategoryFieldComponent {
  readonly categories = input.required<Categorie[]>();
}
