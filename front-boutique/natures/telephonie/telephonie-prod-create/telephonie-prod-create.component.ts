import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { Router, RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { NatureLoaderService } from '../../../core/boutique/nature-loader.service';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { creationForm, editIdFromUrl, updateForm } from '../../../sales/products/prod-create/product-form';
import { ProductService } from '../../../sales/products/product.service';
import { Categorie, Produit } from '../../../sales/products/product.model';
import { BRANDS, CONDITIONS, deviceOf, RAM, STORAGE } from '../device';

const LIST = '/telephonie/produits/list';

/** A device: brand, model, IMEI or serial number, memory, condition, prices and picture. */
@Component({
  selector: 'app-telephonie-prod-create',
  imports: [ReactiveFormsModule, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './telephonie-prod-create.component.html',
  styleUrl: './telephonie-prod-create.component.scss',
})
export class TelephonieProdCreateComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly products = inject(ProductService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);
  private readonly natureLoader = inject(NatureLoaderService);

  protected readonly brands = BRANDS;
  protected readonly ram = RAM;
  protected readonly storage = STORAGE;
  protected readonly conditions = CONDITIONS;
  protected readonly categories = signal<Categorie[]>([]);
  protected readonly preview = signal<string | null>(null);
  protected readonly editId = editIdFromUrl(this.router.url);
  private image: File | null = null;
  private kept = { reference: '', description: '' };

  protected readonly form = new FormGroup({
    nom: new FormControl('', { nonNullable: true, validators: Validators.required }),
    categorie_id: new FormControl<number | string | null>(null, Validators.required),
    marque: new FormControl('', { nonNullable: true }),
    modele: new FormControl('', { nonNullable: true }),
    imei: new FormControl('', { nonNullable: true }),
    ram: new FormControl('', { nonNullable: true }),
    stockage: new FormControl('', { nonNullable: true }),
    etat: new FormControl('Neuf', { nonNullable: true }),
    quantite: new FormControl<number | null>(1, [Validators.required, Validators.min(0)]),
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
        this.kept = { reference: p.reference ?? '', description: p.description ?? '' };
        this.form.patchValue({
          nom: p.nom,
          categorie_id: p.categorie?.id ?? p.categorie_id ?? null,
          quantite: p.stock?.quantite ?? 0,
          prix_vente: p.stock?.prix_vente ?? 0,
          prix_achat: p.stock?.prix_achat ?? 0,
          ...deviceOf(p),
        });
        if (p.image) this.preview.set(this.natureLoader.getProductImage(p.image));
        this.busy.hide();
      },
      error: () => this.busy.hide(),
    });
  }

  protected pick(event: Event): void {
    const file = (event.target as HTMLInputElement).files?.[0] ?? null;
    this.image = file;
    if (file) this.preview.set(URL.createObjectURL(file));
  }

  protected save(): void {
    if (this.form.invalid) {
      this.toastr.error('Veuillez remplir les champs obligatoires');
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
    const body = this.editId === null ? creationForm(product, this.image) : updateForm(product, product, this.image);
    const { marque, modele, imei, ram, stockage, etat } = v;
    body.append('config', JSON.stringify({ marque, modele, imei: imei.trim(), ram, stockage, etat }));
    this.busy.show();
    const saved = this.editId === null ? this.products.createProduit(EndpointCatalogue.PRODUITS, body) : this.products.updateProd(this.editId, body);
    saved.subscribe({
      next: () => {
        this.busy.hide();
        this.toastr.success('Produit enregistré');
        this.router.navigateByUrl(LIST);
      },
      error: () => this.busy.hide(),
    });
  }
}
