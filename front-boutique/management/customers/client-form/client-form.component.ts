import { ChangeDetectionStrategy, Component, OnInit, inject, input, output, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { ApiError } from '../../../core/api/api-error';
import { CustomerForm } from '../customer.model';
import { CustomersService } from '../customers.service';

/** The customer form window: creation or update, the list reloads on success. */
@Component({
  selector: 'app-client-form',
  imports: [FormsModule],
  changeDetection: ChangeDetectionStrategy.OnPush,
  templateUrl: './client-form.component.html',
  styleUrl: './client-form.component.scss',
})
export class ClientFormComponent implements OnInit {
  private readonly customers = inject(CustomersService);
  private readonly toastr = inject(ToastrService);

  readonly initial = input.required<CustomerForm>();
  readonly saved = output<void>();
  readonly closed = output<void>();

  protected form!: CustomerForm;
  protected readonly saving = signal(false);

  ngOnInit(): void {
    this.form = { ...this.initial() };
  }

  protected get editing(): boolean {
    return !!this.form.id;
  }

  protected get nameMissing(): boolean {
    return !this.form.nom?.trim();
  }

  protected submit(): void {
    if (this.nameMissing) {
      this.toastr.warning('Le nom du client est obligatoire');
      return;
    }
    const body: CustomerForm = {
      ...this.form,
      plafond_credit: this.form.plafond_credit === null || (this.form.plafond_credit as unknown) === '' ? null : Number(this.form.plafond_credit),
    };
    this.saving.set(true);
    this.customers.save(body).subscribe({
      next: () => {
        this.saving.set(false);
        this.toastr.success(this.editing ? 'Client mis à jour avec succès' : 'Nouveau client enregistré avec succès');
        this.saved.emit();
      },
      error: (failure: unknown) => {
        this.saving.set(false);
        const reply = failure instanceof ApiError ? (failure.body as { message?: string } | null) : null;
        this.toastr.error(reply?.message || (this.editing ? 'Erreur lors de la mise à jour' : 'Erreur lors de la création'));
      },
    });
  }
}
