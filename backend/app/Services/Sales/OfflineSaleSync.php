<?php

namespace App\Services\Sales;

use App\Http\Requests\Sales\VenteRequest;
use App\Models\Boutique;
use App\Models\User;
use App\Models\Vente;
use App\Support\RecordOnce;
use App\Support\WriteTransaction;
use Illuminate\Contracts\Debug\ExceptionHandler;
use Illuminate\Database\DetectsConcurrencyErrors;
use Throwable;

/**
 * Records the sales a counter queued while offline, each on its own: checked
 * with the rules of a sale posted online, recorded all or nothing, and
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
    use DetectsConcurrencyErrors;

    public const RECORDED = 'enregistree';
    public const ALREADY_RECORDED = 'deja_enregistree';
    public const REFUSED = 'refusee';
    public const RETRY = 'a_reessayer';

    private const CHUNK = 100;

    private const RETRY_MESSAGE = 'Erreur interne du serveur : la vente reste en attente et sera renvoyée à la prochaine synchronisation.';

    public function __construct(private SaleService $sales)
    {
    }

    /** @return list<array> one result per entry, in the order sent */
    public function sync(array $ventes, Boutique $boutique, User $user): array
    {
        $results = [];
        foreach (array_chunk(array_values($ventes), self::CHUNK, true) as $chunk) {
            $results = array_merge($results, $this->syncChunk($chunk, $boutique, $user));
        }

        return $results;
    }

    /**
     * The entries of a chunk share one transaction (a commit costs more than a sale) and each
     * has its own savepoint inside it, so a refused or failed sale leaves nothing behind. When
     * the chunk's transaction itself fails, none of it was kept: every entry is to be sent again.
     *
     * @param array<int, mixed> $chunk entries by their index in the batch
     */
    private function syncChunk(array $chunk, Boutique $boutique, User $user): array
    {
        try {
            return WriteTransaction::run(function () use ($chunk, $boutique, $user) {
                $known = $this->recordedAmong($chunk, $boutique);
                $results = [];
                foreach ($chunk as $index => $entry) {
                    $results[] = ['index' => $index] + $this->syncOne($entry, $boutique, $user, $known);
                }

                return $results;
            });
        } catch (Throwable $e) {
            report($e);
            $results = [];
            foreach ($chunk as $index => $entry) {
                $results[] = ['index' => $index, 'offline_id' => self::sentId($entry), 'statut' => self::RETRY, 'message' => self::RETRY_MESSAGE];
            }

            return $results;
        }
    }

    /** @param array<string, Vente> $known the chunk's sales recorded before it, by offline id */
    private function syncOne(mixed $entry, Boutique $boutique, User $user, array $known): array
    {
        $offlineId = self::offlineIdOf($entry);
        $result = ['offline_id' => self::sentId($entry)];
        if (!is_array($entry)) {
            return $result + self::refused('Vente hors-ligne illisible : ce n\'est pas une vente.');
        }
        if ($offlineId === '') {
            return $result + self::refused('Vente hors-ligne sans identifiant (offline_id) : impossible de l\'enregistrer une seule fois.');
        }

        try {
            // Its own savepoint: whatever fails in it, the chunk's transaction goes on as before it.
            $vente = $known[$offlineId] ?? WriteTransaction::run(fn () => RecordOnce::run(
                // Looked up before the checks: a sale recorded earlier stays recorded even if its entry would be refused today.
                fn () => Vente::query()->ofBoutique($boutique)->where('offline_id', $offlineId)->first(),
                fn () => $this->sales->record($this->validated($entry, $user), $boutique, $user, $offlineId),
            ));
        } catch (Throwable $e) {
            if ($this->causedByConcurrencyError($e)) {
                // A deadlock or a lost lock undoes the whole transaction, not just this savepoint: the chunk is replayed.
                throw $e;
            }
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

    /**
     * The sales already recorded under the chunk's offline ids, read at once: a replayed queue
     * is answered without a lookup per entry.
     *
     * @return array<string, Vente>
     */
    private function recordedAmong(array $chunk, Boutique $boutique): array
    {
        $ids = [];
        foreach ($chunk as $entry) {
            $id = self::offlineIdOf($entry);
            if ($id !== '') {
                $ids[] = $id;
            }
        }

        return $ids === [] ? [] : Vente::query()->ofBoutique($boutique)->whereIn('offline_id', array_unique($ids))->get()->keyBy('offline_id')->all();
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

    /** The entry's offline id as recorded, '' when it sent none usable. */
    private static function offlineIdOf(mixed $entry): string
    {
        $sent = is_array($entry) ? ($entry['offline_id'] ?? null) : null;

        return is_string($sent) ? trim($sent) : '';
    }

    private static function sentId(mixed $entry): mixed
    {
        $sent = is_array($entry) ? ($entry['offline_id'] ?? null) : null;

        return is_scalar($sent) ? $sent : null;
    }

    private static function refused(?string $message, array $errors = []): array
    {
        return ['statut' => self::REFUSED, 'message' => $message ?: 'Vente hors-ligne refusée.'] + ($errors === [] ? [] : ['errors' => $errors]);
    }
}
