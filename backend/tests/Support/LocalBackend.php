<?php

namespace Tests\Support;

use Illuminate\Filesystem\Filesystem;
use Symfony\Component\Process\Process;

/**
 * The backend as the desktop host runs it, with the host's environment on a
 * temporary data area: the init command, then PHP's built-in server (forking
 * $workers workers when above 1, what concurrent requests really meet).
 * `stop()` ends the whole process group (the workers outlive a parent
 * stopped alone) and removes the data area.
 */
final class LocalBackend
{
    public readonly string $data;

    public readonly string $url;

    /** What the init command printed. */
    public readonly string $initOutput;

    private ?Process $server = null;

    /** @param array<string, string> $settings extra environment of the server (e.g. DB_BUSY_TIMEOUT) */
    public function __construct(int $workers, string $ownerEmail, string $ownerPassword, array $settings = [])
    {
        $this->data = sys_get_temp_dir().'/korvel-backend-'.uniqid();
        mkdir($this->data);
        $backend = dirname(__DIR__, 2);
        $env = $settings + $this->environment() + ['KORVEL_OWNER_EMAIL' => $ownerEmail, 'KORVEL_OWNER_PASSWORD' => $ownerPassword];
        try {
            $init = (new Process([PHP_BINARY, 'artisan', 'korvel:init-standalone'], $backend, $env))->mustRun();
            $this->initOutput = $init->getOutput();
            $this->serve($backend, $env, $workers);
        } catch (\Throwable $e) {
            $this->stop();
            throw $e;
        }
    }

    private function serve(string $backend, array $env, int $workers): void
    {
        $port = $this->freePort();
        $this->url = "http://127.0.0.1:$port/api/";
        // Not the host's port: the server is told the name it answers to.
        $env['KORVEL_ALLOWED_HOSTS'] = "127.0.0.1:$port";
        if ($workers > 1) {
            $env['PHP_CLI_SERVER_WORKERS'] = (string) $workers;
        }
        // setsid: the server leads its own process group, so that stop() reaches its workers.
        $this->server = new Process(['setsid', PHP_BINARY, '-S', "127.0.0.1:$port", '-t', 'public', 'server.php'], $backend, $env);
        $this->server->start();
        $this->waitForPort($port);
    }

    public function stop(): void
    {
        $pid = $this->server?->getPid();
        if ($pid !== null) {
            posix_kill(-$pid, SIGTERM);
        }
        $this->server?->stop(2);
        (new Filesystem())->deleteDirectory($this->data);
    }

    /** A direct connection to the server's database, to check what it recorded. */
    public function database(): \PDO
    {
        return new \PDO('sqlite:'.$this->data.'/database.sqlite', null, null, [\PDO::ATTR_ERRMODE => \PDO::ERRMODE_EXCEPTION]);
    }

    /** @return array{status: int, body: array} */
    public function send(string $method, string $path, array $body = [], array $headers = []): array
    {
        return $this->sendAll([[$method, $path, $body, $headers]])[0];
    }

    /**
     * The requests sent all at once; the replies in the same order.
     *
     * @param list<array{string, string, array, array}> $requests method, path, body, headers
     * @return list<array{status: int, body: array}>
     */
    public function sendAll(array $requests): array
    {
        $multi = curl_multi_init();
        $handles = [];
        foreach ($requests as [$method, $path, $body, $headers]) {
            $handle = curl_init($this->url.$path);
            curl_setopt_array($handle, [
                CURLOPT_CUSTOMREQUEST => $method,
                CURLOPT_POSTFIELDS => $method === 'GET' ? null : json_encode($body),
                CURLOPT_HTTPHEADER => array_merge(['Content-Type: application/json', 'Accept: application/json'], $headers),
                CURLOPT_RETURNTRANSFER => true,
                CURLOPT_TIMEOUT => 60,
            ]);
            curl_multi_add_handle($multi, $handle);
            $handles[] = $handle;
        }
        do {
            $status = curl_multi_exec($multi, $running);
            if ($running) {
                curl_multi_select($multi, 1.0);
            }
        } while ($running && $status === CURLM_OK);

        $replies = [];
        foreach ($handles as $handle) {
            $replies[] = [
                'status' => (int) curl_getinfo($handle, CURLINFO_RESPONSE_CODE),
                'body' => json_decode((string) curl_multi_getcontent($handle), true) ?? [],
            ];
            curl_multi_remove_handle($multi, $handle);
        }
        curl_multi_close($multi);

        return $replies;
    }

    private function environment(): array
    {
        $d = $this->data;

        return [
            'DB_CONNECTION' => 'sqlite',
            'DB_DATABASE' => "$d/database.sqlite",
            'LARAVEL_STORAGE_PATH' => "$d/storage",
            'APP_PACKAGES_CACHE' => "$d/cache/packages.php",
            'APP_SERVICES_CACHE' => "$d/cache/services.php",
            'APP_CONFIG_CACHE' => "$d/cache/config.php",
            'APP_ROUTES_CACHE' => "$d/cache/routes.php",
            'APP_EVENTS_CACHE' => "$d/cache/events.php",
            'APP_ENV' => 'production',
            'APP_DEBUG' => 'false',
            'CACHE_DRIVER' => 'file',
            'SESSION_DRIVER' => 'file',
            'BCRYPT_ROUNDS' => '4',
        ];
    }

    private function freePort(): int
    {
        $socket = stream_socket_server('tcp://127.0.0.1:0');
        $port = (int) substr(strrchr(stream_socket_get_name($socket, false), ':'), 1);
        fclose($socket);

        return $port;
    }

    private function waitForPort(int $port): void
    {
        for ($i = 0; $i < 100; $i++) {
            $connection = @fsockopen('127.0.0.1', $port, $errno, $errstr, 0.1);
            if ($connection !== false) {
                fclose($connection);

                return;
            }
            usleep(50000);
        }
        throw new \RuntimeException('Le serveur de test ne démarre pas : '.$this->server->getErrorOutput());
    }
}
