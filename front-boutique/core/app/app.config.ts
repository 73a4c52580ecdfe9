import { provideHttpClient, withFetch, withInterceptors } from '@angular/common/http';
import { ApplicationConfig, provideZoneChangeDetection } from '@angular/core';
import { provideAnimationsAsync } from '@angular/platform-browser/animations/async';
import { provideRouter, withHashLocation } from '@angular/router';
import { provideToastr } from 'ngx-toastr';
import { apiFeedbackInterceptor } from '../api/api-feedback.interceptor';
import { apiRequestInterceptor } from '../api/api-request.interceptor';
import { APP_ROUTES } from '../routing/app.routes';

export const appConfig: ApplicationConfig = {
  providers: [
    provideZoneChangeDetection({ eventCoalescing: true }),
    // Screen addresses live in the fragment, so the host never has to resolve them as files.
    provideRouter(APP_ROUTES, withHashLocation()),
    provideAnimationsAsync(),
    provideHttpClient(withFetch(), withInterceptors([apiRequestInterceptor, apiFeedbackInterceptor])),
    provideToastr({
      timeOut: 3500,
      positionClass: 'toast-top-right',
      preventDuplicates: true,
      progressBar: true,
      closeButton: true,
      newestOnTop: true,
      easeTime: 200,
    }),
  ],
};
