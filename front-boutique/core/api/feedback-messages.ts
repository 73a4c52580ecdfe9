import { HttpErrorResponse } from '@angular/common/http';

type ErrorBody = { error?: unknown; message?: unknown; errors?: unknown };

function text(value: unknown): string | null {
  return typeof value === 'string' && value !== '' ? value : null;
}

function validationDetails(errors: unknown): string[] {
  if (!errors || typeof errors !== 'object') return [];
  return Object.values(errors as Record<string, unknown>).flatMap((messages) =>
    Array.isArray(messages) ? messages.map(String) : [String(messages)],
  );
}

/** The French text shown for a failed request, chosen by HTTP status. */
export function errorMessageFor(failure: HttpErrorResponse): string {
  if (typeof ErrorEvent !== 'undefined' && failure.error instanceof ErrorEvent) {
    return `Erreur: ${failure.error.message}`;
  }
  const body: ErrorBody =
    failure.error && typeof failure.error === 'object' ? (failure.error as ErrorBody) : {};
  switch (failure.status) {
    case 0:
      return 'Impossible de contacter le serveur. Veuillez vérifier votre connexion Internet.';
    case 400:
      return text(body.error) ?? 'Requête incorrecte. Veuillez vérifier les données soumises.';
    case 401:
      return text(body.error) ?? 'Session expirée ou non autorisée. Veuillez vous reconnecter.';
    case 403:
      return (
        text(body.error) ??
        text(body.message) ??
        "Interdit. Vous n'avez pas la permission d'accéder à cette ressource."
      );
    case 404:
      return text(body.error) ?? "Ressource non trouvée. Veuillez vérifier l'URL.";
    case 422: {
      const message =
        text(body.message) ?? 'Erreur de validation. Veuillez vérifier les données soumises.';
      const details = validationDetails(body.errors);
      return details.length ? `${message}: ${details.join(', ')}` : message;
    }
    case 500:
      return 'Erreur interne du serveur. Veuillez réessayer plus tard.';
    default:
      return text(body.message) ?? 'Une erreur inattendue est survenue.';
  }
}

/** The backend's own confirmation text, when a write reply carries one worth showing. */
export function successMessageFor(method: string, url: string, status: number, body: unknown): string | null {
  const isWriteReply = status === 201 || (status === 200 && method !== 'GET');
  if (!isWriteReply || url.includes('check-status')) return null;
  if (!body || typeof body !== 'object') return null;
  return text((body as ErrorBody).message);
}
