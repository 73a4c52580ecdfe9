import { HttpClient, HttpHeaders } from '@angular/common/http';
import { Injectable, inject, signal } from '@angular/core';
import { Router } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { Observable, finalize, timeout } from 'rxjs';
import { ApiError } from '../api/api-error';
import { EndpointCatalogue } from '../api/endpoint-catalogue';
import { BusyOverlayService } from '../feedback/busy-overlay.service';
import { StorageKeys } from '../storage/storage-keys';
import { PermissionKeys, PermissionMap, isPlainObject } from './roles';
import { DataService } from '../api/data.service';
import { SessionStore } from './session.store';

interface LoginReply {
  access_token: string;
  user?: { id?: number | string; role?: string; permissions?: unknown };
  permissions?: unknown;
  boutique_id?: number | string | null;
}

export interface AccountStatus {
  is_active?: boolean;
  boutique_active?: boolean;
  permissions?: PermissionMap;
}

const LOGIN_TIMEOUT_MS = 10_000;

const TOP_CENTER = {
  timeOut: 3000,
  progressBar: true,
  progressAnimation: 'increasing' as const,
  positionClass: 'toast-top-center',
};

/** The signed-in session, kept in local storage so it survives a restart. */
@Injectable({ providedIn: 'root' })
export class AuthService {
  private readonly http = inject(HttpClient);
  private readonly router = inject(Router);
  private readonly toastr = inject(ToastrService);
  private readonly busy = inject(BusyOverlayService);
  private readonly data = inject(DataService);
  private readonly session = inject(SessionStore);

  /** Reply body of the last failed login, for the login screen's banner. */
  readonly lastLoginError = signal<unknown>(null);

  login(email: string, password: string): void {
    this.http
      .post<LoginReply>(
        EndpointCatalogue.LOGIN,
        { email: email.trim(), password },
        { headers: this.data.getHeaders().set('Content-Type', 'application/json') },
      )
      .pipe(
        timeout(LOGIN_TIMEOUT_MS),
        finalize(() => this.busy.hide()),
      )
      .subscribe({
        next: (reply) => this.openSession(reply),
        error: (failure: unknown) => this.reportLoginFailure(failure),
      });
  }

  private openSession(reply: LoginReply): void {
    this.toastr.success('Connexion réussie.', 'Bienvenue', { ...TOP_CENTER, timeOut: 2000 });
    const permissions = reply.permissions ?? reply.user?.permissions ?? {};
    localStorage.setItem(StorageKeys.userId, String(reply.user?.id ?? ''));
    localStorage.setItem(StorageKeys.userRole, reply.user?.role ?? '');
    this.setPermissions(permissions);
    // The boutique's name comes with its record, loaded when the shell is entered.
    const boutiqueId = reply.boutique_id === null || reply.boutique_id === undefined ? '' : String(reply.boutique_id);
    this.data.setBoutique(boutiqueId, null);
    // Stored even when empty: the reply had no boutique.
    localStorage.setItem(StorageKeys.boutiqueId, boutiqueId);
    // Opened last: whoever follows the session (the offline synchronisation) sees its boutique already.
    this.session.open(reply.access_token);
    this.router.navigateByUrl(reply.user?.role === 'admin' ? '/admin/select-boutique' : '/');
  }

  private reportLoginFailure(failure: unknown): void {
    const body = failure instanceof ApiError ? failure.body : null;
    this.lastLoginError.set(body && typeof body === 'object' ? body : null);
    const reply = (body && typeof body === 'object' ? body : {}) as { message?: unknown; error?: unknown };
    const message =
      (typeof reply.message === 'string' && reply.message) ||
      (typeof reply.error === 'string' && reply.error) ||
      'Information Invalide : Veuillez réessayer !';
    this.toastr.error(message, 'Erreur', TOP_CENTER);
  }

  /** Ends the session where it stands (401, disabled account): the token goes, the rest stays for the next login. */
  logout(): void {
    this.session.end();
    this.router.navigateByUrl('/login');
  }

  getToken(): string | null {
    return localStorage.getItem(StorageKeys.accessToken);
  }

  isActiveCompte(): boolean {
    return !!this.getToken();
  }

  getRole(): string | null {
    return localStorage.getItem(StorageKeys.userRole);
  }

  getUserId(): string | null {
    return localStorage.getItem(StorageKeys.userId);
  }

  getBoutiqueId(): string | null {
    return localStorage.getItem(StorageKeys.boutiqueId);
  }

  /** Administrators pass every role list. */
  hasRole(roles: readonly string[]): boolean {
    const role = this.getRole();
    if (!role) return false;
    const current = role.toLowerCase();
    if (current === 'admin' || current === 'admin1') return true;
    return roles.some((r) => r.toLowerCase() === current);
  }

  getPermissions(): PermissionMap {
    const raw = localStorage.getItem(StorageKeys.userPermissions);
    if (!raw) return {};
    try {
      const parsed: unknown = JSON.parse(raw);
      return isPlainObject(parsed) ? (parsed as PermissionMap) : {};
    } catch {
      return {};
    }
  }

  setPermissions(permissions: unknown): void {
    localStorage.setItem(StorageKeys.userPermissions, isPlainObject(permissions) ? JSON.stringify(permissions) : '{}');
  }

  /** Only the owner holds every permission; an accountant sees turnover unless explicitly denied. */
  hasPermission(key: string): boolean {
    const role = (this.getRole() ?? '').toLowerCase();
    if (role === 'admin' || role === 'super_admin') return true;
    const permissions = this.getPermissions();
    if (Object.prototype.hasOwnProperty.call(permissions, key)) return !!permissions[key];
    return key === PermissionKeys.viewCA && role === 'comptable';
  }

  canReappro(): boolean {
    return this.hasPermission(PermissionKeys.reappro);
  }

  canChangePrices(): boolean {
    return this.hasPermission(PermissionKeys.changePrices);
  }

  canViewCA(): boolean {
    return this.hasPermission(PermissionKeys.viewCA);
  }

  canViewMargins(): boolean {
    return this.hasPermission(PermissionKeys.viewMargins);
  }

  canViewFinancials(): boolean {
    return this.canViewCA() || this.canViewMargins();
  }

  checkUserActiveStatus(): Observable<AccountStatus> {
    return this.http.get<AccountStatus>(EndpointCatalogue.CHECK_USER_STATUS, {
      headers: new HttpHeaders({
        Authorization: `Bearer ${this.getToken() ?? ''}`,
        'Content-Type': 'application/json',
      }),
    });
  }
}
