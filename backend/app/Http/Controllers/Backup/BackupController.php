<?php

namespace App\Http\Controllers\Backup;

use App\Http\Controllers\Controller;
use App\Services\Backup\BackupScope;
use App\Services\Backup\SqlDump;
use Illuminate\Http\JsonResponse;
use Illuminate\Http\Request;
use Illuminate\Support\Facades\DB;
use Symfony\Component\HttpFoundation\StreamedResponse;

class BackupController extends Controller
{
    public function stats(Request $request): JsonResponse
    {
        return response()->json($this->dump($request)->statistics());
    }

    public function download(Request $request): StreamedResponse
    {
        $dump = $this->dump($request);
        $name = 'backup_korvel_'.now()->format('Y-m-d').'.sql';

        return response()->streamDownload(function () use ($dump) {
            $dump->write(static function (string $text): void {
                echo $text;
            });
        }, $name, ['Content-Type' => 'application/sql; charset=UTF-8']);
    }

    private function dump(Request $request): SqlDump
    {
        return new SqlDump(BackupScope::forUser(DB::connection(), $request->user()));
    }
}
