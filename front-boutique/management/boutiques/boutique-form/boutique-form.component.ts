import { ChangeDetectionStrategy, Component, OnInit, inject, input, output, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { ApiError } from '../../../core/api/api-error';
import { Nature } from '../../../core/boutique/boutique.model';
import { BoutiqueStyleComponent } from '../boutique-style/boutique-style.component';
import { BoutiqueForm, BoutiqueRecord, EMAIL_OK, NAME_OK, boutiqueFormOf, emptyBoutiqueForm } from '../boutique-form';
import { BoutiquesService } from '../boutiques.service';

/** The boutique form window, on two tabs: contacts and activity, then style and invoicing. */
@Component({
  selector: 'app-boutique-form',
  imports: [FormsModule, BoutiqueStyleComponent],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './boutique-form.component.html',
  styleUrl: './boutique-form.component.scss',
})
export class BoutiqueFormComponent implements OnInit {
  private readonly boutiques = inject(BoutiquesService);
  private readonly toastr = inject(ToastrService);

  /** The boutique to edit, or null to add one. */
  readonly boutique = input<BoutiqueRecord | null>(null);
  readonly natures = input.required<Nature[]>();
  readonly saved = output<BoutiqueRecord | null>();
  readonly closed = output<void>();

  protected form!: BoutiqueForm;
  protected readonly tab = signal<1 | 2>(1);
  protected readonly saving = signal(false);
  protected nameTouched = false;

  protected readonly nameOk = NAME_OK;
  protected readonly emailOk = EMAIL_OK;

  ngOnInit(): void {
    const b = this.boutique();
    this.form = b ? boutiqueFormOf(b, this.natures()) : emptyBoutiqueForm(this.natures());
  }

  protected get nature(): Nature | undefined {
    return this.natures().find((n) => n.id === Number(this.form.nature_id));
  }

  protected get valid(): boolean {
    return NAME_OK(this.form.nom) && !!this.form.nature_id && EMAIL_OK(this.form.email);
  }

  protected save(): void {
    if (!this.valid) return;
    const b = this.boutique();
    const body = { ...this.form, nature_id: Number(this.form.nature_id) };
    this.saving.set(true);
    const request = b ? this.boutiques.update(b.id, body) : this.boutiques.create(body);
    request.subscribe({
      next: (reply) => {
        this.saving.set(false);
        this.toastr.success(b ? 'Boutique mise à jour avec succès' : 'Boutique ajoutée avec succès', 'Succès');
        this.saved.emit(reply?.boutique ?? null);
      },
      error: (failure: unknown) => {
        this.saving.set(false);
        const reply = failure instanceof ApiError ? (failure.body as { message?: string; error?: string } | null) : null;
        this.toastr.error(reply?.message || reply?.error || "Erreur lors de l'enregistrement de la boutique", 'Erreur');
      },
    });
  }
}
