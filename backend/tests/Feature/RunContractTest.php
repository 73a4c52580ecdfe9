<?php

namespace Tests\Feature;

use Illuminate\Filesystem\Filesystem;
use Symfony\Component\Process\Process;
use Tests\TestCase;

/**
 * The backend as the desktop host runs it: the init command, then PHP's
 * built-in server, both with the host's environment. Everything they write
 * must land in the data area, never inside the backend folder.
 */
class RunContractTest extends TestCase
{
    private string $data;

    private ?Process $server = null;

    protected function setUp(): void
    {
        parent::setUp();
        $this->data = sys_get_temp_dir().'/korvel-run-'.uniqid();
        mkdir($this->data);
    }

    protected function tearDown(): void
    {
        $this->server?->stop(2);
        (new Filesystem())->deleteDirectory($this->data);
        parent::tearDown();
    }

    public function test_init_and_server_use_the_data_area_only(): void
    {
        $backend = dirname(__DIR__, 2);
        $start = time() - 1;

        $init = new Process([PHP_BINARY, 'artisan', 'korvel:init-standalone'], $backend, $this->hostEnvironment());
        $init->mustRun();
        $this->assertStringContainsString('Base de données prête.', $init->getOutput());

        $port = $this->freePort();
        // Not the host's port: the server is told the name it answers to.
        $environment = $this->hostEnvironment() + ['KORVEL_ALLOWED_HOSTS' => "127.0.0.1:$port"];
        $this->server = new Process([PHP_BINARY, '-S', "127.0.0.1:$port", '-t', 'public', 'server.php'], $backend, $environment);
        $this->server->start();
        $this->waitForPort($port);

        $login = $this->postTo("http://127.0.0.1:$port/api/login", ['email' => 'gerant@run.test', 'password' => 'motdepasse-run']);
        $this->assertSame(200, $login['status'], $login['body']);
        $this->assertArrayHasKey('access_token', json_decode($login['body'], true));
        $missing = $this->postTo("http://127.0.0.1:$port/api/nulle-part", []);
        $this->assertSame(404, $missing['status']);
        $this->assertSame('Ressource introuvable.', json_decode($missing['body'], true)['message']);

        $this->assertFileExists($this->data.'/database.sqlite');
        $this->assertFileExists($this->data.'/cache/services.php');
        $this->assertDirectoryExists($this->data.'/storage/framework/cache/data');
        foreach (['storage', 'bootstrap/cache'] as $folder) {
            foreach (is_dir("$backend/$folder") ? (new Filesystem())->allFiles("$backend/$folder") : [] as $file) {
                $this->assertLessThan($start, $file->getMTime(), "written inside the backend: $file");
            }
        }
    }

    private function hostEnvironment(): array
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
            'KORVEL_OWNER_EMAIL' => 'gerant@run.test',
            'KORVEL_OWNER_PASSWORD' => 'motdepasse-run',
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
        for ($i = 0; $i < 50; $i++) {
            $connection = @fsockopen('127.0.0.1', $port, $errno, $errstr, 0.1);
            if ($connection !== false) {
                fclose($connection);

                return;
            }
            usleep(100000);
        }
        $this->fail('server did not start: '.$this->server->getErrorOutput());
    }

    /** @return array{status: int, body: string} */
    private function postTo(string $url, array $body): array
    {
        $context = stream_context_create(['http' => [
            'method' => 'POST',
            'header' => "Content-Type: application/json\r\nAccept: application/json\r\n",
            'content' => json_encode($body),
            'ignore_errors' => true,
            'timeout' => 10,
        ]]);
        $reply = file_get_contents($url, false, $context);
        preg_match('#^HTTP/\S+ (\d+)#', $http_response_header[0] ?? '', $status);

        return ['status' => (int) ($status[1] ?? 0), 'body' => (string) $reply];
    }
}
