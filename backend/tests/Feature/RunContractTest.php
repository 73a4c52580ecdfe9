<?php

namespace Tests\Feature;

use Illuminate\Filesystem\Filesystem;
use Tests\Support\LocalBackend;
use Tests\TestCase;

/**
 * The backend as the desktop host runs it: the init command, then PHP's
 * built-in server, both with the host's environment. Everything they write
 * must land in the data area, never inside the backend folder.
 */
class RunContractTest extends TestCase
{
    private ?LocalBackend $server = null;

    protected function tearDown(): void
    {
        $this->server?->stop();
        parent::tearDown();
    }

    public function test_init_and_server_use_the_data_area_only(): void
    {
        $backend = dirname(__DIR__, 2);
        $start = time() - 1;

        $this->server = new LocalBackend(1, 'gerant@run.test', 'motdepasse-run');
        $this->assertStringContainsString('Base de données prête.', $this->server->initOutput);

        $login = $this->server->send('POST', 'login', ['email' => 'gerant@run.test', 'password' => 'motdepasse-run']);
        $this->assertSame(200, $login['status'], json_encode($login['body']));
        $this->assertArrayHasKey('access_token', $login['body']);
        $missing = $this->server->send('POST', 'nulle-part');
        $this->assertSame(404, $missing['status']);
        $this->assertSame('Ressource introuvable.', $missing['body']['message']);

        $data = $this->server->data;
        $this->assertFileExists($data.'/database.sqlite');
        $this->assertFileExists($data.'/cache/services.php');
        $this->assertDirectoryExists($data.'/storage/framework/cache/data');
        foreach (['storage', 'bootstrap/cache'] as $folder) {
            foreach (is_dir("$backend/$folder") ? (new Filesystem())->allFiles("$backend/$folder") : [] as $file) {
                $this->assertLessThan($start, $file->getMTime(), "written inside the backend: $file");
            }
        }
    }
}
