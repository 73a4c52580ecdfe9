import { InjectionToken } from '@angular/core';
import { environment } from '../../environments/environment';
import { EnvironmentSettings } from '../../environments/environment-settings';

/** The build's settings; a token so tests can run both editions side by side. */
export const ENVIRONMENT = new InjectionToken<EnvironmentSettings>('ENVIRONMENT', {
  providedIn: 'root',
  factory: () => environment,
});
