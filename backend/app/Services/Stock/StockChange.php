<?php

namespace App\Services\Stock;

use App\Models\User;
use DateTimeInterface;

/** Who made a stock change, why, and (for sales) which sale and request field it comes from. */
final class StockChange
{
    public function __construct(
        public ?User $user,
        public ?string $description = null,
        public ?int $venteId = null,
        public ?DateTimeInterface $date = null,
        public ?string $field = null,
    ) {
    }
}
