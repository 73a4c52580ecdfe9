import { Component, OnInit, inject, signal } from '@angular/core';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { ToastrService } from 'ngx-toastr';
import { ApiError } from '../../api/api-error';
import { BusyOverlayService } from '../../feedback/busy-overlay.service';
import { Nature } from '../boutique.model';
import { NaturePayload, NatureService } from '../nature.service';

/** "unité, pièce ,mètre" → ["unité", "pièce", "mètre"]; empty pieces are kept as typed. */
export function splitUnits(text: string): string[] {
  return text.split(',').map((unit) => unit.trim());
}

@Component({
  selector: 'app-nature-management',
  imports: [ReactiveFormsModule],
  templateUrl: './nature-management.component.html',
  styleUrl: './nature-management.component.scss',
})
export class NatureManagementComponent implements OnInit {
  private readonly natureService = inject(NatureService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);

  protected readonly natures = signal<Nature[]>([]);
  protected readonly formOpen = signal(false);
  protected readonly editing = signal<Nature | null>(null);
  protected readonly toDelete = signal<Nature | null>(null);

  protected readonly form = new FormGroup({
    name: new FormControl('', { nonNullable: true, validators: [Validators.required] }),
    description: new FormControl('', { nonNullable: true }),
    units: new FormControl('unité', { nonNullable: true, validators: [Validators.required] }),
    is_active: new FormControl(true, { nonNullable: true }),
  });

  ngOnInit(): void {
    this.load();
  }

  private load(): void {
    this.busy.show('Gestion des Natures...');
    this.natureService.getAllNatures().subscribe({
      next: (reply) => {
        this.natures.set(Array.isArray(reply) ? reply : (reply?.data ?? []));
        this.busy.hide();
      },
      error: () => {
        this.toastr.error('Erreur lors du chargement des natures');
        this.busy.hide();
      },
    });
  }

  protected unitsOf(nature: Nature): string {
    return (nature.config?.units ?? []).join(', ');
  }

  protected openCreate(): void {
    this.editing.set(null);
    this.form.reset({ name: '', description: '', units: 'unité', is_active: true });
    this.formOpen.set(true);
  }

  protected openEdit(nature: Nature): void {
    this.editing.set(nature);
    this.form.reset({
      name: nature.name ?? '',
      description: nature.description ?? '',
      units: this.unitsOf(nature),
      is_active: nature.is_active !== false,
    });
    this.formOpen.set(true);
  }

  protected closeForm(): void {
    this.formOpen.set(false);
  }

  protected save(): void {
    if (this.form.invalid) return;
    const value = this.form.getRawValue();
    const body: NaturePayload = {
      name: value.name,
      description: value.description,
      is_active: value.is_active,
      config: { units: splitUnits(value.units) },
    };
    const editing = this.editing();
    this.busy.show('Gestion des Natures...');
    const request = editing
      ? this.natureService.updateNature(editing.id, body)
      : this.natureService.createNature(body);
    request.subscribe({
      next: () => {
        this.toastr.success(`Nature ${editing ? 'modifiée' : 'créée'} avec succès`);
        this.formOpen.set(false);
        this.load();
      },
      error: () => {
        this.toastr.error("Erreur lors de l'enregistrement");
        this.busy.hide();
      },
    });
  }

  protected askDelete(nature: Nature): void {
    this.toDelete.set(nature);
  }

  protected confirmDelete(): void {
    const nature = this.toDelete();
    if (!nature) return;
    this.toDelete.set(null);
    this.busy.show('Gestion des Natures...');
    this.natureService.deleteNature(nature.id).subscribe({
      next: () => {
        this.toastr.success('Nature supprimée');
        this.load();
      },
      error: (failure: unknown) => {
        const body = failure instanceof ApiError ? (failure.body as { error?: unknown } | null) : null;
        this.toastr.error(typeof body?.error === 'string' && body.error ? body.error : 'Erreur lors de la suppression');
        this.busy.hide();
      },
    });
  }
}
