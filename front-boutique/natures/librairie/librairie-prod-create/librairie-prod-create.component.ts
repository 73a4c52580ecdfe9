import { ChangeDetectionStrategy, Component, OnInit, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { map } from 'rxjs';
import { NatureProductEditor, natureProductControls } from '../../../sales/products/prod-create/nature-product-editor';
import { bookOf } from '../book';
import { NatureCategoryFieldComponent } from '../../category-field/category-field.component';

/** A book with its author, ISBN, publisher and year. */
@Component({
  selector: 'app-librairie-prod-create',
  imports: [NatureCategoryFieldComponent, ReactiveFormsModule, RouterLink],
  providers: [NatureProductEditor],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './librairie-prod-create.component.html',
  styleUrl: './librairie-prod-create.component.scss',
})
export class LibrairieProdCreateComponent implements OnInit {
  protected readonly editor = inject(NatureProductEditor);
  protected readonly list = '/librairie/produits/list';

  protected readonly form = new FormGroup({
    ...natureProductControls(),
    auteur: new FormControl('', { nonNullable: true, validators: Validators.required }),
    isbn: new FormControl('', { nonNullable: true }),
    editeur: new FormControl('', { nonNullable: true }),
    annee_edition: new FormControl('', { nonNullable: true }),
    type_ouvrage: new FormControl('Livre', { nonNullable: true, validators: Validators.required }),
  });
  /** Follows the form as the book to edit arrives, so the save button wakes up with it. */
  protected readonly canSave = toSignal(this.form.statusChanges.pipe(map((s) => s === 'VALID')), {
    initialValue: this.form.valid,
  });

  ngOnInit(): void {
    this.editor.open(this.form, bookOf);
  }

  protected save(): void {
    const { auteur, isbn, editeur, annee_edition, type_ouvrage } = this.form.getRawValue();
    this.editor.save(
      this.form,
      { auteur, isbn: isbn.trim() || null, editeur, annee_edition, type_ouvrage },
      'Ouvrage enregistré',
      this.list,
    );
  }
}
