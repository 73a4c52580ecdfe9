import { Component, computed, inject, signal } from '@angular/core';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { BusyOverlayService } from '../../feedback/busy-overlay.service';
import { AuthService } from '../auth.service';

const WARNING = {
  timeOut: 3000,
  progressBar: true,
  positionClass: 'toast-top-center',
};

@Component({
  selector: 'app-login',
  imports: [ReactiveFormsModule, RouterLink],
  templateUrl: './login.component.html',
  styleUrl: './login.component.scss',
})
export class LoginComponent {
  protected readonly loginService = inject(AuthService);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);

  protected readonly form = new FormGroup({
    email: new FormControl('', { nonNullable: true, validators: [Validators.required] }),
    password: new FormControl('', { nonNullable: true, validators: [Validators.required] }),
  });
  protected readonly logoVisible = signal(true);

  /** Text of the last failed attempt made on this screen; only shown when the backend answered with a body. */
  protected readonly banner = computed(() => {
    const body = this.loginService.lastLoginError() as { error?: unknown; message?: unknown } | null;
    if (!body) return null;
    if (typeof body.error === 'string' && body.error) return body.error;
    if (typeof body.message === 'string' && body.message) return body.message;
    return 'Une erreur est survenue lors de la connexion';
  });

  constructor() {
    this.loginService.lastLoginError.set(null);
  }

  protected showsRequired(field: 'email' | 'password'): boolean {
    const control = this.form.controls[field];
    return control.touched && !control.value;
  }

  protected submit(): void {
    const email = this.form.controls.email.value.trim();
    const password = this.form.controls.password.value;
    if (!email) {
      this.toastr.warning('Veuillez renseigner votre adresse email.', 'Email Requis', WARNING);
      return;
    }
    if (!password) {
      this.toastr.warning('Veuillez renseigner votre mot de passe.', 'Mot de Passe Requis', WARNING);
      return;
    }
    this.busy.show('Connexion en cours...');
    this.loginService.login(email, password);
  }
}
