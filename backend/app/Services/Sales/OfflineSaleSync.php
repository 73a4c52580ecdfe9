<?php

namespace App\Services\Sales;

use App\Http\Requests\Sales\VenteRequest;
use App\Models\Boutique;
use App\Models\User;
use App\Models\Vente;
use App\Support\RecordOnce;
use Illuminate\Contracts\Debug\ExceptionHandler;
use Throwable;

/**
 * Records the sales a counter queued while offline, each on its own: checked
 * with the rules of a sale posted online, recorded in its own transaction, and
 * at most once, keyed by its offline id. Each entry gets one result, in the
 * order sent (`index`):
 * - `enregistree`: recorded now;
 * - `deja_enregistree`: a sale with this offline id was already there (a replayed
 *   queue, a reply lost on the way back), whatever the entry holds today;
 * - `refusee`: refused for the reason given (`message`, and `errors` per field);
 *   sending it again would be refused again;
 * - `a_reessayer`: not recorded because of a failure of the server; it stays
 *   queued and is sent again at the next synchronisation.
 * No entry stops the others.
 */
class OfflineSaleSync
{
    public const RECORDED = 'enregistree';
    public const ALREADY_RECORDED = 'deja_enregistree';
    public const REFUSED = 'refusee';
    public const RETRY = 'a_reessayer';

    private const RETRY_MESSAGE = 'Erreur interne du serveur : la vente reste en attente et sera renvoyée à la prochaine synchronisation.';

    public function __construct(private SaleService $sales)
    {
    }

    /** @return list<array> one result per entry, in the order sent */
    public function sync(array $ventes, Boutique $boutique, User $user): array
    {
        $results = [];
        foreach (array_values($ventes) as $index => $entry) {
            $results[] = ['index' => $index] + $this->syncOne($entry, $boutique, $user);
        }

        return $results;
    }

    private function syncOne(mixed $entry, Boutique $boutique, User $user): array
    {
        $sent = is_array($entry) ? ($entry['offline_id'] ?? null) : null;
        $offlineId = is_string($sent) ? trim($sent) : '';
        $result = ['offline_id' => is_scalar($sent) ? $sent : null];
        if (!is_array($entry)) {
            return $result + self::refused('Vente hors-ligne illisible : ce n\'est pas une vente.');
        }
        if ($offlineId === '') {
            return $result + self::refused('Vente hors-ligne sans identifiant (offline_id) : impossible de l\'enregistrer une seule fois.');
        }

        try {
            // Looked up before the checks: a sale recorded earlier stays recorded even if its entry would be refused today.
            $vente = RecordOnce::run(
                fn () => Vente::query()->ofBoutique($boutique)->where('offline_id', $offlineId)->first(),
                fn () => $this->sales->record($this->validated($entry, $user), $boutique, $user, $offlineId),
            );
        } catch (Throwable $e) {
            // Judged as the same failure of an online sale would be: a 4xx is a refusal, with the same French text.
            $reply = app(ExceptionHandler::class)->render(request(), $e);
            if ($reply->getStatusCode() >= 500) {
                report($e);

                return $result + ['statut' => self::RETRY, 'message' => self::RETRY_MESSAGE];
            }
            $body = json_decode($reply->getContent(), true) ?: [];

            return $result + self::refused($body['error'] ?? $body['message'] ?? null, $body['errors'] ?? []);
        }

        return $result + [
            'statut' => $vente->wasRecentlyCreated ? self::RECORDED : self::ALREADY_RECORDED,
            'venteID' => $vente->id,
            'factID' => $vente->is_proforma ? null : $vente->id,
        ];
    }

    /** Whether the counter may drop the entry from its queue: the sale is on the server. */
    public static function isSynced(array $result): bool
    {
        return in_array($result['statut'], [self::RECORDED, self::ALREADY_RECORDED], true);
    }

    /** The entry checked by the very Form Request a sale posted online goes through. */
    private function validated(array $entry, User $user): SaleDraft
    {
        $request = VenteRequest::create('/api/ventes', 'POST', $entry);
        $request->setContainer(app())->setRedirector(app('redirect'));
        $request->setUserResolver(fn () => $user);
        $request->validateResolved();

        return $request->draft();
    }

    private static function refused(?string $message, array $errors = []): array
    {
        return ['statut' => self::REFUSED, 'message' => $message ?: 'Vente hors-ligne refusée.'] + ($errors === [] ? [] : ['errors' => $errors]);
    }
}
