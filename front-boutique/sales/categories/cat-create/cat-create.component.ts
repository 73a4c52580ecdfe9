import { Component, OnInit, inject } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { DataService } from '../../../core/api/data.service';
import { EndpointCatalogue } from '../../../core/api/endpoint-catalogue';
import { BusyOverlayService } from '../../../core/feedback/busy-overlay.service';
import { Categorie } from '../../products/product.model';

type CategorieForm = Omit<Categorie, 'id'> & { id: number | null };

const emptyForm = (): CategorieForm => ({
  id: null,
  nom: '',
  description: '',
  boutique_id: null,
  created_at: null,
  updated_at: null,
  deleted_at: null,
});

/** The boutique's categories: list, create, edit and delete in place. */
@Component({
  selector: 'app-cat-create',
  imports: [FormsModule],
  templateUrl: './cat-create.component.html',
  styleUrl: './cat-create.component.scss',
})
export class CatCreateComponent implements OnInit {
  private readonly data = inject(DataService);
  private readonly busy = inject(BusyOverlayService);

  protected categories: Categorie[] = [];
  protected form: CategorieForm = emptyForm();
  protected editing = false;
  protected deleting: Categorie | null = null;

  ngOnInit(): void {
    this.busy.show();
    setTimeout(() => this.busy.hide(), 1000);
    this.load();
  }

  private load(): void {
    this.data
      .getAll<Categorie[]>(EndpointCatalogue.CATEGORIES)
      .subscribe({
        next: (list) => (this.categories = Array.isArray(list) ? list : []),
        error: (err) => console.error(err),
      });
  }

  protected save(): void {
    if (!this.form.nom.trim()) return;
    const done = () => {
      this.cancelEdit();
      this.load();
    };
    if (this.editing && this.form.id !== null) {
      this.data
        .updateCat(EndpointCatalogue.CATEGORIES, this.form.id, this.form)
        .subscribe({ next: done, error: (err) => console.error(err) });
    } else {
      this.data
        .add(EndpointCatalogue.CATEGORIES, this.form)
        .subscribe({ next: done, error: (err) => console.error(err) });
    }
  }

  protected edit(c: Categorie): void {
    this.data
      .getById<Categorie>(EndpointCatalogue.CATEGORIES, c.id)
      .subscribe({
        next: (found) => {
          this.form = { ...emptyForm(), ...(found ?? c) };
          this.editing = true;
        },
        error: (err) => console.error(err),
      });
  }

  protected cancelEdit(): void {
    this.form = emptyForm();
    this.editing = false;
  }

  protected confirmDelete(): void {
    const c = this.deleting;
    this.deleting = null;
    if (!c) return;
    this.data
      .delete(EndpointCatalogue.CATEGORIES, c.id)
      .subscribe({
        next: () => this.load(),
        error: (err) => console.error(err),
      });
  }
}
