import { Injectable, computed, signal } from '@angular/core';
import { StorageKeys } from '../storage/storage-keys';

/**
 * The session's access token, kept in local storage so it survives a restart. Services that
 * must act when a session opens or ends (the offline synchronisation) follow it here.
 */
@Injectable({ providedIn: 'root' })
export class SessionStore {
  private readonly current = signal(localStorage.getItem(StorageKeys.accessToken) || null);

  readonly token = this.current.asReadonly();
  readonly signedIn = computed(() => this.current() !== null);

  open(token: string): void {
    localStorage.setItem(StorageKeys.accessToken, token);
    this.current.set(token || null);
  }

  end(): void {
    localStorage.removeItem(StorageKeys.accessToken);
    this.current.set(null);
  }
}
