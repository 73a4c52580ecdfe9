import { DOCUMENT } from '@angular/common';
import { Injectable, inject, signal } from '@angular/core';
import { StorageKeys } from '../storage/storage-keys';

export type ThemeMode = 'auto' | 'dark' | 'light';

const MODES: readonly ThemeMode[] = ['auto', 'dark', 'light'];

/** Light or dark display, chosen by the user or following the system. */
@Injectable({ providedIn: 'root' })
export class ThemeService {
  private readonly document = inject(DOCUMENT);
  private readonly systemDark = this.document.defaultView?.matchMedia?.('(prefers-color-scheme: dark)') ?? null;

  readonly currentMode = signal<ThemeMode>(this.storedMode());
  readonly isDark = signal(false);

  constructor() {
    this.systemDark?.addEventListener('change', () => {
      if (this.currentMode() === 'auto') this.apply();
    });
    this.apply();
  }

  private storedMode(): ThemeMode {
    const stored = localStorage.getItem(StorageKeys.themeMode) as ThemeMode | null;
    return stored && MODES.includes(stored) ? stored : 'auto';
  }

  setMode(mode: ThemeMode): void {
    localStorage.setItem(StorageKeys.themeMode, mode);
    this.currentMode.set(mode);
    this.apply();
  }

  private apply(): void {
    const mode = this.currentMode();
    const dark = mode === 'dark' || (mode === 'auto' && !!this.systemDark?.matches);
    const root = this.document.documentElement;
    root.classList.toggle('dark', dark);
    this.document.body.classList.toggle('dark', dark);
    root.setAttribute('data-theme', dark ? 'dark' : 'light');
    root.style.colorScheme = dark ? 'dark' : 'light';
    this.isDark.set(dark);
  }
}
