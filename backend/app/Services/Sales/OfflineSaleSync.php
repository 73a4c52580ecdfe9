<?php

namespace App\Services\Sales;

use App\Http\Requests\Sales\VenteRequest;
use App\Models\Boutique;
use App\Models\User;
use Illuminate\Support\Facades\DB;
use Illuminate\Support\Facades\Validator;
use Illuminate\Validation\ValidationException;

/**
 * Records the sales a counter queued while offline. Each sale is recorded at
 * most once, keyed by its offline id: a sale already recorded (a replayed
 * batch, a reply lost on the way back) is answered as synced again. Each
 * sale stands alone: a refused one is listed in `errors` and stays queued on
 * the counter, the others are recorded.
 *
 * Sales are committed by groups (each sale in its own savepoint): one commit
 * per sale would make a long queue wait on the disk for every sale.
 */
class OfflineSaleSync
{
    private const SALES_PER_COMMIT = 100;

    public function __construct(private SaleService $sales)
    {
    }

    /** @return array{synced: list<array>, errors: list<array>} */
    public function sync(array $ventes, Boutique $boutique, User $user): array
    {
        $synced = [];
        $errors = [];
        foreach (array_chunk($ventes, self::SALES_PER_COMMIT, true) as $group) {
            DB::transaction(function () use ($group, $boutique, $user, &$synced, &$errors) {
                $this->syncGroup($group, $boutique, $user, $synced, $errors);
            });
        }

        return ['synced' => $synced, 'errors' => $errors];
    }

    private function syncGroup(array $ventes, Boutique $boutique, User $user, array &$synced, array &$errors): void
    {
        foreach ($ventes as $index => $entry) {
            $offlineId = is_array($entry) && is_scalar($entry['offline_id'] ?? null) ? trim((string) $entry['offline_id']) : '';
            if ($offlineId === '') {
                $errors[] = ['offline_id' => null, 'index' => $index, 'message' => 'Vente hors-ligne sans identifiant : ignorée.'];
                continue;
            }
            try {
                $data = Validator::make($entry, VenteRequest::saleRules())->validate();
                $vente = $this->sales->recordOnce($data, $boutique, $user, $offlineId);
                $synced[] = ['offline_id' => $offlineId, 'venteID' => $vente->id, 'factID' => $vente->is_proforma ? null : $vente->id];
            } catch (ValidationException $e) {
                $errors[] = ['offline_id' => $offlineId, 'index' => $index, 'message' => collect($e->errors())->flatten()->first(), 'errors' => $e->errors()];
            }
        }
    }
}
