import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { creationForm, editIdFromUrl, updateForm } from '../../../sales/products/prod-create/product-form';
import { ProductService } from '../../../sales/products/product.service';
import { Categorie, Produit } from '../../../sales/products/product.model';
import { FUEL_TYPES, fuelOf } from '../fuel';

const LIST = '/carburant/produits/list';

/** A pump and its tank: fuel, pump number, meter index, volume and prices per litre. */
@Component({
  selector: 'app-carburant-prod-create',
  imports: [ReactiveFormsModule, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './carburant-prod-create.component.html',
  styleUrl: './carburant-prod-create.component.scss',
})
export class CarburantProdCreateComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly products = inject(ProductService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);

  protected readonly fuelTypes = FUEL_TYPES;
  protected readonly categories = signal<Categorie[]>([]);
  protected readonly editId = editIdFromUrl(this.router.url);
  /** Kept from the product being edited: the form has no field for them. */
  private kept = { reference: '', description: '' };

  protected readonly form = new FormGroup({
    nom: new FormControl('', { nonNullable: true, validators: Validators.required }),
    categorie_id: new FormControl<number | string | null>(null, Validators.required),
    type_carburant: new FormControl('', { nonNullable: true, validators: Validators.required }),
    pompe_numero: new FormControl('', { nonNullable: true }),
    capacite_cuve: new FormControl<number | null>(0, Validators.min(0)),
    compteur_initial: new FormControl<number | null>(0, Validators.min(0)),
    quantite: new FormControl<number | null>(0, [Validators.required, Validators.min(0)]),
    prix_achat: new FormControl<number | null>(0, [Validators.required, Validators.min(0)]),
    prix_vente: new FormControl<number | null>(0, [Validators.required, Validators.min(0)]),
  });

  ngOnInit(): void {
    this.data.getAll<Categorie[]>(EndpointCatalogue.CATEGORIES).subscribe({
      next: (list) => this.categories.set(Array.isArray(list) ? list : []),
      error: (e) => console.warn('Catégories non chargées', e),
    });
    if (this.editId !== null) this.load(this.editId);
  }

  private load(id: number): void {
    this.busy.show();
    this.products.editProd(id).subscribe({
      next: (p: Produit) => {
        const f = fuelOf(p);
        this.kept = { reference: p.reference ?? '', description: p.description ?? '' };
        this.form.patchValue({
          nom: p.nom,
          categorie_id: p.categorie?.id ?? p.categorie_id ?? null,
          quantite: p.stock?.quantite ?? 0,
          prix_vente: p.stock?.prix_vente ?? 0,
          prix_achat: p.stock?.prix_achat ?? 0,
          ...f,
        });
        this.busy.hide();
      },
      error: () => this.busy.hide(),
    });
  }

  protected save(): void {
    if (this.form.invalid) {
      this.toastr.error('Veuillez remplir tous les champs obligatoires', 'Erreur');
      return;
    }
    const v = this.form.getRawValue();
    const product = {
      nom: v.nom,
      categorie_id: v.categorie_id,
      reference: this.kept.reference,
      description: this.kept.description,
      quantite: v.quantite,
      prix_vente: v.prix_vente,
      prix_achat: v.prix_achat,
      prix_detail: null,
      prix_master: null,
      montantPaye: null,
      montantEstime: null,
      dateAchat: null,
    };
    // The stock is not sent on an update (only sales and restocks move it), the meter is: the
    // backend refuses one below the pump's current index, so a form opened before a session cannot rewind it.
    const body = this.editId === null ? creationForm(product, null) : updateForm(product, product, null);
    body.append(
      'config',
      JSON.stringify({
        type_carburant: v.type_carburant,
        pompe_numero: v.pompe_numero,
        compteur_initial: Number(v.compteur_initial ?? 0),
        capacite_cuve: Number(v.capacite_cuve ?? 0),
      }),
    );
    this.busy.show();
    const saved = this.editId === null ? this.products.createProduit(EndpointCatalogue.PRODUITS, body) : this.products.updateProd(this.editId, body);
    saved.subscribe({
      next: () => {
        this.busy.hide();
        this.toastr.success('Produit carburant enregistré');
        this.router.navigateByUrl(LIST);
      },
      error: () => this.busy.hide(),
    });
  }
}
