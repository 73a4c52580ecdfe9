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
import { COLOURS, coloursOf, LOTS, SIZES, sizesOf, toggled } from '../clothing';

const LIST = '/vetement/produits/list';
const isFabricCategory = (nom: string | undefined): boolean => (nom ?? '').toLowerCase().includes('pagne');

/** An article: sizes, colours, material; a fabric is sold by the metre at the price of its lot. */
@Component({
  selector: 'app-vetement-prod-create',
  imports: [ReactiveFormsModule, RouterLink],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './vetement-prod-create.component.html',
  styleUrl: './vetement-prod-create.component.scss',
})
export class VetementProdCreateComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly products = inject(ProductService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly router = inject(Router);
  private readonly natureLoader = inject(NatureLoaderService);

  protected readonly sizes = SIZES;
  protected readonly colours = COLOURS;
  protected readonly lots = LOTS;
  protected readonly categories = signal<Categorie[]>([]);
  protected readonly preview = signal<string | null>(null);
  protected readonly pagneMode = signal(false);
  protected readonly tailles = signal<string[]>([]);
  protected readonly couleurs = signal<string[]>([]);
  protected readonly editId = editIdFromUrl(this.router.url);
  private image: File | null = null;

  protected readonly form = new FormGroup({
    nom: new FormControl('', { nonNullable: true, validators: Validators.required }),
    reference: new FormControl<string | null>(''),
    categorie_id: new FormControl<number | string | null>(null, Validators.required),
    matiere: new FormControl('', { nonNullable: true }),
    description: new FormControl<string | null>(''),
    quantite: new FormControl<number | null>(1, [Validators.required, Validators.min(0)]),
    unite_mesure: new FormControl<number | null>(1),
    prix_achat: new FormControl<number | null>(null, [Validators.required, Validators.min(0)]),
    prix_vente: new FormControl<number | null>(null, [Validators.required, Validators.min(0)]),
  });

  ngOnInit(): void {
    this.data.getAll<Categorie[]>(EndpointCatalogue.CATEGORIES).subscribe({
      next: (list) => this.categories.set(Array.isArray(list) ? list : []),
      error: (e) => console.warn('Catégories non chargées', e),
    });
    this.form.controls.categorie_id.valueChanges.subscribe((id) => {
      // Choosing a fabric category turns the metre mode on, never off.
      if (isFabricCategory(this.categories().find((c) => c.id === Number(id))?.nom)) this.setPagneMode(true);
    });
    if (this.editId !== null) this.load(this.editId);
  }

  /** In fabric mode the lot size is required: a price with no lot would be read per metre. */
  protected setPagneMode(on: boolean): void {
    this.pagneMode.set(on);
    const lot = this.form.controls.unite_mesure;
    lot.setValidators(on ? [Validators.required, Validators.min(1)] : []);
    lot.updateValueAndValidity();
  }

  private load(id: number): void {
    this.busy.show();
    this.products.editProd(id).subscribe({
      next: (p: Produit) => {
        const lot = Number(p.config?.['unite_mesure']);
        this.form.patchValue({
          nom: p.nom,
          reference: p.reference ?? '',
          categorie_id: p.categorie?.id ?? p.categorie_id ?? null,
          matiere: String(p.config?.['matiere'] ?? ''),
          description: p.description ?? '',
          quantite: p.stock?.quantite ?? 0,
          prix_vente: p.stock?.prix_vente ?? 0,
          prix_achat: p.stock?.prix_achat ?? 0,
          unite_mesure: Number.isFinite(lot) && lot > 0 ? lot : 1,
        });
        this.tailles.set(sizesOf(p.config));
        this.couleurs.set(coloursOf(p.config));
        this.setPagneMode(isFabricCategory(p.categorie?.nom));
        if (p.image) this.preview.set(this.natureLoader.getProductImage(p.image));
        this.busy.hide();
      },
      error: () => this.busy.hide(),
    });
  }

  protected toggleSize(size: string, checked: boolean): void {
    this.tailles.update((list) => toggled(list, size, checked, SIZES));
  }

  protected toggleColour(colour: string, checked: boolean): void {
    this.couleurs.update((list) => toggled(list, colour, checked, COLOURS.map((c) => c.name)));
  }

  protected pick(event: Event): void {
    const file = (event.target as HTMLInputElement).files?.[0] ?? null;
    this.image = file;
    if (file) this.preview.set(URL.createObjectURL(file));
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
      reference: v.reference,
      description: v.description,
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
    const config: Record<string, unknown> = { tailles: this.tailles(), couleurs: this.couleurs(), matiere: v.matiere };
    if (this.pagneMode()) config['unite_mesure'] = Number(v.unite_mesure);
    body.append('config', JSON.stringify(config));
    this.busy.show();
    const saved = this.editId === null ? this.products.createProduit(EndpointCatalogue.PRODUITS, body) : this.products.updateProd(this.editId, body);
    saved.subscribe({
      next: () => {
        this.busy.hide();
        this.toastr.success('Produit enregistré avec succès');
        this.router.navigateByUrl(LIST);
      },
      error: () => {
        this.busy.hide();
        this.toastr.error("Erreur lors de l'enregistrement");
      },
    });
  }
}
