import { ChangeDetectionStrategy, Component, OnInit, computed, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { map } from 'rxjs';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { AuthService } from '../../../core/auth/auth.service';
import { Categorie, Produit } from '../product.model';
import { ProductService } from '../product.service';
import { ProductFormValue, creationForm, editIdFromUrl, investment, updateForm, wholesaleAboveRetail } from './product-form';

const FALLBACK_CATEGORIES: Categorie[] = [
  { id: 1, nom: 'Général' },
  { id: 2, nom: 'Électronique' },
  { id: 3, nom: 'Mobilier' },
];
const PRICE_FIELDS = ['prix_vente', 'prix_achat', 'prix_detail', 'prix_master'] as const;

/** Creates a product or edits one (the id is the last segment of the address). */
@Component({
  selector: 'app-prod-create',
  changeDetection: ChangeDetectionStrategy.OnPush,
  imports: [ReactiveFormsModule, RouterLink],
  templateUrl: './prod-create.component.html',
  styleUrl: './prod-create.component.scss',
})
export class ProdCreateComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly data = inject(DataService);
  private readonly dataProd = inject(ProductService);
  private readonly auth = inject(AuthService);
  private readonly toastr = inject(ToastrService);

  protected readonly form = new FormGroup({
    nom: new FormControl('', {
      nonNullable: true,
      validators: [Validators.required],
    }),
    categorie_id: new FormControl<number | string | null>(null, Validators.required),
    reference: new FormControl<string | null>(''),
    description: new FormControl<string | null>(''),
    quantite: new FormControl<number | null>(1, Validators.min(0)),
    prix_vente: new FormControl<number | null>(0, Validators.min(0)),
    prix_detail: new FormControl<number | null>(0),
    prix_master: new FormControl<number | null>(0, Validators.min(0)),
    prix_achat: new FormControl<number | null>(0, Validators.min(0)),
    montantPaye: new FormControl<number | null>(0),
    montantEstime: new FormControl<number | null>(0),
    dateAchat: new FormControl<string | null>(''),
    dateFinGarantie: new FormControl<string | null>(''),
  });

  /** Follows the form as the product to edit arrives, so the save button wakes up with it. */
  protected readonly canSave = toSignal(this.form.statusChanges.pipe(map((status) => status === 'VALID')), {
    initialValue: this.form.valid,
  });
  protected readonly categories = signal<Categorie[]>([]);
  protected readonly editId = signal<number | null>(null);
  protected readonly pricesLocked = signal(false);
  protected readonly preview = signal<string | null>(null);
  protected readonly imageTouched = signal(false);
  private imageFile: File | null = null;

  protected readonly showMargins = computed(() => this.editId() === null || this.auth.canViewMargins());

  ngOnInit(): void {
    const editId = editIdFromUrl(this.router.url);
    this.editId.set(editId);
    this.loadCategories();
    if (editId !== null) this.loadProduct(editId);
  }

  private loadCategories(): void {
    this.data
      .getAll<Categorie[]>(EndpointCatalogue.CATEGORIES)
      .subscribe({
        next: (list) => this.categories.set(Array.isArray(list) && list.length ? list : FALLBACK_CATEGORIES),
        error: () => this.categories.set(FALLBACK_CATEGORIES),
      });
  }

  /** Editing: the stock is shown as it stands, never as a field to change (see `updateForm`). */
  private loadProduct(id: number): void {
    this.form.controls.quantite.disable();
    this.form.controls.dateAchat.disable();
    this.form.controls.dateFinGarantie.disable();
    if (!this.auth.canChangePrices()) {
      this.pricesLocked.set(true);
      for (const f of PRICE_FIELDS) this.form.controls[f].disable();
    }
    this.dataProd
      .editProd(id)
      .subscribe({
        next: (p: Produit) => {
          if (!p) return;
          this.form.patchValue({
            nom: p.nom,
            reference: p.reference ?? '',
            categorie_id: p.categorie?.id ?? p.categorie_id ?? null,
            quantite: p.stock?.quantite ?? p.quantite ?? 0,
            prix_vente: p.stock?.prix_vente ?? p.prix_vente ?? 0,
            prix_achat: p.stock?.prix_achat ?? p.prix_achat ?? 0,
            prix_detail: p.prix_detail ?? 0,
            prix_master: p.prix_master ?? 0,
            description: p.description ?? '',
          });
          this.preview.set(p.image || null);
          this.recompute();
        },
        error: (err) => console.error(err),
      });
  }

  protected recompute(): void {
    const v = this.form.getRawValue();
    this.form.patchValue(investment(v.quantite, v.prix_achat, v.prix_vente));
  }

  protected onSalePriceInput(): void {
    this.form.controls.prix_detail.setValue(this.form.controls.prix_vente.value);
    this.recompute();
    this.checkWholesale();
  }

  protected checkWholesale(): void {
    const v = this.form.getRawValue();
    if (wholesaleAboveRetail(v.prix_detail, v.prix_master)) {
      this.toastr.warning('Le prix de gros ne peut pas être supérieur au prix de détail', 'Attention');
    }
  }

  protected onImagePicked(event: Event): void {
    const input = event.target as HTMLInputElement;
    const file = input.files?.[0] ?? null;
    this.imageTouched.set(true);
    this.imageFile = file;
    this.preview.set(null);
    if (file && file.type.startsWith('image/')) {
      const reader = new FileReader();
      reader.onload = () => this.preview.set(String(reader.result));
      reader.readAsDataURL(file);
    }
  }

  protected reset(): void {
    this.form.reset({
      quantite: 1,
      prix_vente: 0,
      prix_detail: 0,
      prix_master: 0,
      prix_achat: 0,
      montantPaye: 0,
      montantEstime: 0,
    });
    this.imageFile = null;
    this.preview.set(null);
    this.imageTouched.set(false);
  }

  protected save(): void {
    if (this.form.invalid) {
      this.toastr.error("Le formulaire n'est pas valide!", 'Erreur', {
        timeOut: 10000,
      });
      return;
    }
    const raw = this.form.getRawValue() as ProductFormValue;
    const editId = this.editId();
    if (editId === null) {
      this.dataProd
        .createProduit(EndpointCatalogue.PRODUITS, creationForm(raw, this.imageFile))
        .subscribe({
          next: () => {
            this.router.navigate(['/produits/list']);
            this.toastr.success('Produit créé avec succès!', 'Succès', {
              closeButton: true,
              progressBar: true,
              timeOut: 10000,
            });
          },
          error: () => this.toastr.error('Erreur lors de la création du produit!', 'Erreur', { timeOut: 10000 }),
        });
      return;
    }
    const body = updateForm(this.form.value as Partial<ProductFormValue>, raw, this.imageFile);
    this.dataProd
      .updateProd(editId, body)
      .subscribe({
        next: () => {
          this.toastr.success(`Produit ${raw.nom} modifié avec succès!`, 'Succès', { timeOut: 20000 });
          this.router.navigate(['/produits/list']);
        },
        error: () => this.toastr.error(`Erreur lors de la modification du produit: ${raw.nom} `, 'Erreur', { timeOut: 10000 }),
      });
  }
}
