import { Injectable, inject, signal } from '@angular/core';
import { FormControl, FormGroup, Validators } from '@angular/forms';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { AuthService } from '../../../core/auth/auth.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { Categorie, Produit } from '../product.model';
import { ProductService } from '../product.service';
import { NatureProductFields, editIdFromUrl, natureProductForm } from './product-form';

/** The generic fields of a nature's product form: name, category, reference, stock and prices. */
export function natureProductControls() {
  return {
    nom: new FormControl('', { nonNullable: true, validators: Validators.required }),
    categorie_id: new FormControl<number | string | null>(null, Validators.required),
    reference: new FormControl<string | null>(''),
    description: new FormControl<string | null>(''),
    quantite: new FormControl<number | null>(0, [Validators.required, Validators.min(0)]),
    prix_achat: new FormControl<number | null>(0, [Validators.required, Validators.min(0)]),
    prix_vente: new FormControl<number | null>(0, [Validators.required, Validators.min(0)]),
  };
}

/** The generic part of a nature form; the nature's own controls come beside it. */
type NatureForm = FormGroup<ReturnType<typeof natureProductControls>>;

/**
 * What the nature product forms share, provided by each form: the categories, the product being
 * edited (last segment of the address), its picture, and saving through `ProductService` with the
 * nature's attributes in `config`.
 */
@Injectable()
export class NatureProductEditor {
  private readonly data = inject(DataService);
  private readonly products = inject(ProductService);
  private readonly auth = inject(AuthService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);

  readonly editId = editIdFromUrl(this.router.url);
  readonly categories = signal<Categorie[]>([]);
  readonly preview = signal<string | null>(null);
  private image: File | null = null;

  /**
   * Loads the categories and, when editing, the product: its stock is shown, never sent back (only
   * sales and restocks move it), and its prices stay locked for those who may not change them.
   */
  open(nature: FormGroup, attributesOf: (p: Produit) => object): void {
    const form = nature as unknown as NatureForm;
    this.data.getAll<Categorie[]>(EndpointCatalogue.CATEGORIES).subscribe({
      next: (list) => this.categories.set(Array.isArray(list) ? list : []),
      error: () => undefined,
    });
    if (this.editId === null) return;
    form.controls.quantite.disable();
    if (!this.auth.canChangePrices()) {
      form.controls.prix_achat.disable();
      form.controls.prix_vente.disable();
    }
    this.busy.show();
    this.products.editProd(this.editId).subscribe({
      next: (p) => {
        form.patchValue({
          nom: p.nom,
          reference: p.reference ?? '',
          categorie_id: p.categorie?.id ?? p.categorie_id ?? null,
          quantite: p.stock?.quantite ?? p.quantite ?? 0,
          prix_vente: p.stock?.prix_vente ?? p.prix_vente ?? 0,
          prix_achat: p.stock?.prix_achat ?? p.prix_achat ?? 0,
          description: p.description ?? '',
          ...attributesOf(p),
        } as Partial<NatureForm['value']>);
        this.preview.set(p.image || null);
        this.busy.hide();
      },
      error: () => this.busy.hide(),
    });
  }

  pickImage(event: Event): void {
    const file = (event.target as HTMLInputElement).files?.[0] ?? null;
    this.image = file && file.type.startsWith('image/') ? file : null;
    this.preview.set(null);
    if (this.image) {
      const reader = new FileReader();
      reader.onload = () => this.preview.set(String(reader.result));
      reader.readAsDataURL(this.image);
    }
  }

  /** Creates or updates the product; on success says `savedText` and opens the nature's list. */
  save(nature: FormGroup, config: object, savedText: string, list: string): void {
    const form = nature as unknown as NatureForm;
    if (form.invalid) {
      this.toastr.error('Veuillez remplir les champs obligatoires');
      return;
    }
    const v = form.getRawValue();
    const fields: NatureProductFields = {
      nom: v.nom,
      categorie_id: v.categorie_id,
      reference: v.reference,
      description: v.description,
      quantite: v.quantite,
      prix_achat: v.prix_achat,
      prix_vente: v.prix_vente,
    };
    const body = natureProductForm(this.editId !== null, fields, config, this.image);
    this.busy.show();
    const saved =
      this.editId === null ? this.products.createProduit(EndpointCatalogue.PRODUITS, body) : this.products.updateProd(this.editId, body);
    saved.subscribe({
      next: () => {
        this.busy.hide();
        this.toastr.success(savedText);
        this.router.navigateByUrl(list);
      },
      error: () => this.busy.hide(),
    });
  }
}
