import { ChangeDetectionStrategy, Component, OnInit, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { ACCOUNT_CLASSES, replyMessage, subAccountError } from '../accounting';
import { Compte, NewCompte } from '../accounting.model';
import { ComptaApiService } from '../accounting.service';
import { BooksHeaderComponent } from '../books-header/books-header.component';

const EMPTY: NewCompte = {
  numero: '',
  libelle: '',
  classe: 5,
  type: 'actif',
  sens_normal: 'debit',
};

/** The chart of accounts: standard accounts and the boutique's sub-accounts, by class and search, with the creation form. */
@Component({
  selector: 'app-plan-comptable',
  imports: [FormsModule, BooksHeaderComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './plan-comptable.component.html',
  styleUrl: './plan-comptable.component.scss',
})
export class PlanComptableComponent implements OnInit {
  private readonly comptaApi = inject(ComptaApiService);
  private readonly toastr = inject(ToastrService);

  protected readonly classes = ACCOUNT_CLASSES;
  protected readonly comptes = signal<Compte[]>([]);
  protected readonly search = signal('');
  protected readonly classe = signal<number | null>(null);
  protected readonly creating = signal(false);
  protected readonly saving = signal(false);
  protected form: NewCompte = { ...EMPTY };

  ngOnInit(): void {
    this.load();
  }

  protected load(): void {
    this.comptaApi.getComptes({ classe: this.classe(), search: this.search() }).subscribe({
      next: (comptes) => this.comptes.set(comptes ?? []),
      error: () => this.toastr.error('Erreur de chargement du plan comptable'),
    });
  }

  protected setSearch(text: string): void {
    this.search.set(text);
    this.load();
  }

  protected setClasse(classe: number | null): void {
    this.classe.set(classe);
    this.load();
  }

  protected open(): void {
    this.form = { ...EMPTY };
    this.creating.set(true);
  }

  protected create(): void {
    const numero = this.form.numero.trim();
    const libelle = this.form.libelle.trim();
    if (!numero || !libelle) {
      this.toastr.warning('Veuillez remplir tous les champs obligatoires.');
      return;
    }
    const error = subAccountError(numero, Number(this.form.classe));
    if (error) {
      this.toastr.warning(error);
      return;
    }
    this.saving.set(true);
    this.comptaApi
      .createCompte({
        ...this.form,
        numero,
        libelle,
        classe: Number(this.form.classe),
      })
      .subscribe({
        next: () => {
          this.saving.set(false);
          this.toastr.success('Sous-compte créé avec succès.');
          this.creating.set(false);
          this.load();
        },
        error: (err) => {
          this.saving.set(false);
          this.toastr.error(replyMessage(err, 'Erreur lors de la création du sous-compte.'));
        },
      });
  }
}
