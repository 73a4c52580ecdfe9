<?php

namespace App\Exceptions;

use Illuminate\Auth\Access\AuthorizationException;
use Illuminate\Auth\AuthenticationException;
use Illuminate\Database\DetectsConcurrencyErrors;
use Illuminate\Database\Eloquent\ModelNotFoundException;
use Illuminate\Database\QueryException;
use Illuminate\Foundation\Exceptions\Handler as ExceptionHandler;
use Illuminate\Http\Exceptions\HttpResponseException;
use Illuminate\Http\Exceptions\ThrottleRequestsException;
use Illuminate\Http\JsonResponse;
use Illuminate\Validation\ValidationException;
use PDOException;
use Symfony\Component\HttpKernel\Exception\HttpExceptionInterface;
use Symfony\Component\HttpKernel\Exception\MethodNotAllowedHttpException;
use Symfony\Component\HttpKernel\Exception\NotFoundHttpException;
use Throwable;

/**
 * Every failure is answered in JSON with `message` and `error` (and `errors`
 * for validation), the fields the interface turns into its messages.
 */
class Handler extends ExceptionHandler
{
    use DetectsConcurrencyErrors;

    protected $dontFlash = ['password', 'password_confirmation'];

    public function render($request, Throwable $e)
    {
        if ($e instanceof HttpResponseException) {
            return $e->getResponse();
        }

        if ($e instanceof ValidationException) {
            return new JsonResponse([
                'message' => 'Les données fournies sont invalides.',
                'error' => collect($e->errors())->flatten()->first(),
                'errors' => $e->errors(),
            ], $e->status);
        }

        [$status, $message, $error] = $this->describe($e);
        $body = ['message' => $message, 'error' => $error];
        if ($status >= 500 && config('app.debug')) {
            $body['exception'] = get_class($e);
            $body['detail'] = $e->getMessage();
        }
        $headers = $e instanceof HttpExceptionInterface ? $e->getHeaders() : [];

        return new JsonResponse($body, $status, $headers);
    }

    /** @return array{int, string, string} status, message, error */
    private function describe(Throwable $e): array
    {
        if ($e instanceof AuthenticationException) {
            return [401, 'Non authentifié.', 'Session expirée ou non autorisée. Veuillez vous reconnecter.'];
        }
        if ($e instanceof AuthorizationException) {
            $text = $e->getMessage() !== '' && $e->getMessage() !== 'This action is unauthorized.'
                ? $e->getMessage() : "Vous n'avez pas la permission d'effectuer cette action.";

            return [403, $text, $text];
        }
        if ($e instanceof ModelNotFoundException) {
            return [404, 'Ressource introuvable.', 'Ressource introuvable.'];
        }
        if ($e instanceof NotFoundHttpException && $e->getMessage() === '') {
            return [404, 'Ressource introuvable.', 'Ressource introuvable.'];
        }
        if ($e instanceof MethodNotAllowedHttpException) {
            return [405, 'Méthode non autorisée pour cette adresse.', 'Méthode non autorisée pour cette adresse.'];
        }
        // A transaction's BEGIN fails with the driver's own exception, a statement with a QueryException.
        if (($e instanceof QueryException || $e instanceof PDOException) && $this->causedByConcurrencyError($e)) {
            // Another writer held the database past the busy timeout: nothing was written, try again.
            $text = 'La base de données est occupée. Veuillez réessayer dans un instant.';

            return [503, $text, $text];
        }
        if ($e instanceof ThrottleRequestsException) {
            return [429, 'Trop de tentatives. Veuillez patienter avant de réessayer.', 'Trop de tentatives. Veuillez patienter avant de réessayer.'];
        }
        if ($e instanceof HttpExceptionInterface) {
            $text = $e->getMessage() !== '' ? $e->getMessage() : 'Une erreur est survenue.';

            return [$e->getStatusCode(), $text, $text];
        }

        return [500, 'Erreur interne du serveur.', 'Erreur interne du serveur. Veuillez réessayer plus tard.'];
    }
}
