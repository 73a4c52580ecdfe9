<?php

namespace App\Services\Accounting;

use App\Models\Compte;
use App\Models\Ecriture;
use App\Models\EcritureLigne;
use App\Models\Journal;
use DateTimeInterface;
use Illuminate\Support\Carbon;
use Illuminate\Support\Facades\DB;
use LogicException;

/**
 * Writes one entry with its voucher number. Lines are signed amounts per
 * account (positive = debit, negative = credit), rounded to whole FCFA; the
 * rounding remainder of derived entries goes to the last line, so every
 * stored entry has debits equal to credits exactly. Nothing is written when
 * fewer than two accounts move.
 */
class EntryWriter
{
    /** @var \WeakMap<\PDO, array{comptes: ?array<string, int>, journaux: ?array<string, Journal>}> per database connection */
    private static ?\WeakMap $known = null;

    public function __construct(private VoucherNumbers $vouchers)
    {
    }

    /**
     * @param array<int, array{0: string, 1: float}> $lines [account number, signed amount], in order
     */
    public function derived(int $boutiqueId, string $journal, DateTimeInterface|string $date, string $libelle, array $lines,
        string $sourceType, int $sourceId, ?int $userId = null): ?Ecriture
    {
        $byAccount = [];
        foreach ($lines as [$numero, $montant]) {
            $id = $this->accountIdOf($numero);
            $byAccount[$id] = ($byAccount[$id] ?? 0) + (int) round($montant);
        }
        $ids = array_keys($byAccount);
        $last = end($ids);
        $byAccount[$last] -= array_sum($byAccount);

        return $this->write($boutiqueId, $journal, $date, $libelle, $byAccount, $sourceType, $sourceId, $userId);
    }

    /** @param array<int, int> $byAccount signed whole FCFA per account id, summing to 0 */
    public function write(int $boutiqueId, string $journal, DateTimeInterface|string $date, string $libelle, array $byAccount,
        ?string $sourceType = null, ?int $sourceId = null, ?int $userId = null): ?Ecriture
    {
        $byAccount = array_filter($byAccount, fn (int $montant) => $montant !== 0);
        if (count($byAccount) < 2) {
            return null;
        }
        if (array_sum($byAccount) !== 0) {
            throw new LogicException("Écriture déséquilibrée : $libelle");
        }
        $date = Carbon::parse($date);
        $journalRow = $this->journal($journal);
        $ecriture = Ecriture::query()->create([
            'boutique_id' => $boutiqueId,
            'journal_id' => $journalRow->id,
            'user_id' => $userId,
            'numero_piece' => $this->vouchers->next($boutiqueId, $journalRow, $date->year),
            'date_ecriture' => $date->toDateString(),
            'libelle' => mb_substr($libelle, 0, 255),
            'source_type' => $sourceType,
            'source_id' => $sourceId,
        ]);
        $lines = [];
        foreach ($byAccount as $compteId => $montant) {
            $lines[] = ['ecriture_id' => $ecriture->id, 'boutique_id' => $boutiqueId, 'compte_id' => $compteId, 'libelle' => $ecriture->libelle,
                'debit' => max(0, $montant), 'credit' => max(0, -$montant)];
        }
        EcritureLigne::query()->insert($lines);

        return $ecriture;
    }

    public function accountIdOf(string $numero): int
    {
        $known = &$this->known()['comptes'];
        $known ??= Compte::query()->whereNull('boutique_id')->pluck('id', 'numero')->map(fn ($id) => (int) $id)->all();

        return $known[$numero] ?? throw new LogicException("Compte $numero absent du plan comptable.");
    }

    private function journal(string $code): Journal
    {
        $known = &$this->known()['journaux'];
        $known ??= Journal::query()->get()->keyBy('code')->all();

        return $known[$code] ?? throw new LogicException("Journal $code absent.");
    }

    /** The standard chart and journals never change once installed: read once per database connection. */
    private function &known(): array
    {
        self::$known ??= new \WeakMap();
        $pdo = DB::connection()->getPdo();
        if (!isset(self::$known[$pdo])) {
            self::$known[$pdo] = ['comptes' => null, 'journaux' => null];
        }

        return self::$known[$pdo];
    }
}
