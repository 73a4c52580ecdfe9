import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { map } from 'rxjs';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { AuthService } from '../../../core/auth/auth.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { editIdFromUrl, natureProductForm } from '../../../sales/products/prod-create/product-form';
import { Categorie, Produit } from '../../../sales/products/product.model';
import { ProductService } from '../../../sales/products/product.service';
import { bookOf } from '../book';

const LIST = '/librairie/produits/list';

/** A book with its author, ISBN, publisher and year. */
@Component({
  selector: 'app-librairie-prod-create',
  imports: [ReactiveFormsModule, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './librairie-prod-create.component.html',
  styleUrl: './librairie-prod-create.component.scss',
})
export class LibrairieProdCreateComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly products = inject(ProductService);
  private readonly auth = inject(AuthService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);

  protected readonly list = LIST;
  protected readonly editId = editIdFromUrl(this.router.url);
  protected readonly categories = signal<Categorie[]>([]);
  protected readonly preview = signal<string | null>(null);
  private image: File | null = null;

  protected readonly form = new FormGroup({
    nom: new FormControl('', {
      nonNullable: true,
      validators: Validators.required,
    }),
    categorie_id: new FormControl<number | string | null>(null, Validators.required),
    reference: new FormControl<string | null>(''),
    description: new FormControl<string | null>(''),
    quantite: new FormControl<number | null>(0, [Validators.required, Validators.min(0)]),
    prix_achat: new FormControl<number | null>(0, [Validators.required, Validators.min(0)]),
    prix_vente: new FormControl<number | null>(0, [Validators.required, Validators.min(0)]),
    auteur: new FormControl('', {
      nonNullable: true,
      validators: Validators.required,
    }),
    isbn: new FormControl('', { nonNullable: true }),
    editeur: new FormControl('', { nonNullable: true }),
    annee_edition: new FormControl('', { nonNullable: true }),
    type_ouvrage: new FormControl('Livre', {
      nonNullable: true,
      validators: Validators.required,
    }),
  });
  /** Follows the form as the book to edit arrives, so the save button wakes up with it. */
  protected readonly canSave = toSignal(this.form.statusChanges.pipe(map((s) => s === 'VALID')), { initialValue: this.form.valid });

  ngOnInit(): void {
    this.data.getAll<Categorie[]>(EndpointCatalogue.CATEGORIES).subscribe({
      next: (list) => this.categories.set(Array.isArray(list) ? list : []),
      error: () => undefined,
    });
    if (this.editId !== null) this.load(this.editId);
  }

  /** Editing never sends the stock back (only sales and restocks move it); prices stay for those who may change them. */
  private load(id: number): void {
    this.form.controls.quantite.disable();
    if (!this.auth.canChangePrices()) {
      this.form.controls.prix_achat.disable();
      this.form.controls.prix_vente.disable();
    }
    this.busy.show();
    this.products.editProd(id).subscribe({
      next: (p: Produit) => {
        this.form.patchValue({
          nom: p.nom,
          reference: p.reference ?? '',
          categorie_id: p.categorie?.id ?? p.categorie_id ?? null,
          quantite: p.stock?.quantite ?? p.quantite ?? 0,
          prix_vente: p.stock?.prix_vente ?? p.prix_vente ?? 0,
          prix_achat: p.stock?.prix_achat ?? p.prix_achat ?? 0,
          description: p.description ?? '',
          ...bookOf(p),
        });
        this.preview.set(p.image || null);
        this.busy.hide();
      },
      error: () => this.busy.hide(),
    });
  }

  protected onImagePicked(event: Event): void {
    const file = (event.target as HTMLInputElement).files?.[0] ?? null;
    this.image = file && file.type.startsWith('image/') ? file : null;
    this.preview.set(null);
    if (this.image) {
      const reader = new FileReader();
      reader.onload = () => this.preview.set(String(reader.result));
      reader.readAsDataURL(this.image);
    }
  }

  protected save(): void {
    if (this.form.invalid) {
      this.toastr.error('Veuillez remplir les champs obligatoires');
      return;
    }
    const v = this.form.getRawValue();
    const { auteur, isbn, editeur, annee_edition, type_ouvrage, ...fields } = v;
    const body = natureProductForm(
      this.editId !== null,
      fields,
      {
        auteur,
        isbn: isbn.trim() || null,
        editeur,
        annee_edition,
        type_ouvrage,
      },
      this.image,
    );
    this.busy.show();
    const saved =
      this.editId === null ? this.products.createProduit(EndpointCatalogue.PRODUITS, body) : this.products.updateProd(this.editId, body);
    saved.subscribe({
      next: () => {
        this.busy.hide();
        this.toastr.success('Ouvrage enregistré');
        this.router.navigateByUrl(LIST);
      },
      error: () => this.busy.hide(),
    });
  }
}
