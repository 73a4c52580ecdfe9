import { HttpContextToken, HttpErrorResponse, HttpInterceptorFn, HttpResponse } from '@angular/common/http';
import { inject } from '@angular/core';
import { ToastrService } from 'ngx-toastr';
import { catchError, tap, throwError } from 'rxjs';
import { AuthService } from '../auth/auth.service';
import { ApiError } from './api-error';
import { errorMessageFor, successMessageFor } from './feedback-messages';

/** Set on a request whose failure the screen only logs (a side panel, never the page's purpose): no error toast. */
export const QUIET_FAILURE = new HttpContextToken<boolean>(() => false);

/** Tells the user how every request ended, and ends the session when the backend no longer accepts it. */
export const apiFeedbackInterceptor: HttpInterceptorFn = (req, next) => {
  const toastr = inject(ToastrService);
  const auth = inject(AuthService);
  return next(req).pipe(
    tap((event) => {
      if (!(event instanceof HttpResponse)) return;
      const message = successMessageFor(req.method, req.url, event.status, event.body);
      if (message) {
        toastr.success(message, 'Succès', {
          closeButton: true,
          timeOut: 3500,
          progressBar: true,
          progressAnimation: 'increasing',
        });
      }
    }),
    catchError((failure: unknown) => {
      if (!(failure instanceof HttpErrorResponse)) return throwError(() => failure);
      const message = errorMessageFor(failure);
      if (!req.context.get(QUIET_FAILURE)) {
        toastr.error(message, 'Erreur', {
          closeButton: true,
          timeOut: 5000,
          progressBar: true,
          progressAnimation: 'increasing',
        });
      }
      if (failure.status === 401) auth.logout();
      // Status 0 means no reply came: whatever the client holds as `error` is not a body.
      const body = failure.status === 0 ? null : failure.error;
      return throwError(() => new ApiError(message, failure.status, body));
    }),
  );
};
