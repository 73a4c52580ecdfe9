"""Standalone mode: data area, php.ini, the local backend on 127.0.0.1:8001 and its shutdown."""

import json
import unittest
import urllib.request
from pathlib import Path

from harness import (wait_backend_port_free, FIXTURES, STANDALONE, HostRun, bundled_failing_php, fixture_backend,
                     port_open, processes_mentioning, startup_messages, stop_display, wait_for)

SEED = (FIXTURES / "backend" / "database" / "database.sqlite").read_bytes()
STORAGE_DIRS = ["storage/framework/views", "storage/framework/cache/data",
                "storage/framework/sessions", "storage/logs", "storage/app/public", "cache"]


def debian_php():
    for candidate in ("/usr/local/bin/php", "/usr/bin/php"):
        if Path(candidate).exists():
            return candidate
    return "php"


def tearDownModule():
    stop_display()


class StandaloneMode(unittest.TestCase):
    def setUp(self):
        wait_backend_port_free()

    def start(self, layout, env=None):
        run = HostRun(STANDALONE, layout, env=env)
        self.addCleanup(run.cleanup)
        return run.start()

    def test_debian_php_serves_the_backend_and_stops_with_the_host(self):
        run = self.start(fixture_backend)
        backend = run.install / "resources" / "backend"
        area = run.data_home / "com.korvel.standalone"
        run.wait_page_loaded()
        wait_for(lambda: "Statut korvel:init-standalone" in run.temp_log(), 60, "statut d'initialisation")

        messages = startup_messages(run.temp_log())
        expected_start = [
            "=== Démarrage de Korvel Desktop ===",
            f'Executable: "{run.binary}"',
            f'Resource directory: Some("{run.install}")',
            f'Backend directory trouvé: "{backend}"',
            f'Dossier AppData: "{area}"',
            f'Base SQLite pré-ensemencée copiée depuis "{backend}/database/database.sqlite"',
            f'Binaire PHP détecté: "{debian_php()}"',
            f'Fichier php.ini préparé: "{area}/php.ini"',
        ]
        self.assertEqual(messages[:8], expected_start)
        self.assertRegex(messages[8], r"^Serveur PHP démarré sur 127\.0\.0\.1:8001 \(PID: \d+\)$")
        self.assertEqual(messages[9], "Serveur PHP écoute avec succès sur 127.0.0.1:8001.")
        self.assertEqual(messages[10], "Statut korvel:init-standalone: exit status: 0")
        self.assertEqual(messages[11], f"init stdout:\nInitialisation terminée pour {area}/database.sqlite\n")
        area_log = (area / "logs" / "korvel_startup.log").read_text()
        self.assertEqual(startup_messages(area_log), messages[4:])

        for sub in STORAGE_DIRS:
            self.assertTrue((area / sub).is_dir(), sub)
        self.assertEqual((area / "database.sqlite").read_bytes(), SEED)
        ini = (area / "php.ini").read_text()
        self.assertTrue(ini.startswith("; Configuration PHP autonome Korvel\n[PHP]\n"))
        self.assertIn(f'error_log = "{area}/storage/logs/php_error.log"\n', ini)
        self.assertNotIn("extension_dir", ini)

        with urllib.request.urlopen("http://127.0.0.1:8001/api/ping", timeout=30) as reply:
            answer = json.load(reply)
        self.assertEqual(answer["path"], "/api/ping")
        self.assertEqual(answer["db_database"], f"{area}/database.sqlite")
        self.assertEqual(answer["storage"], f"{area}/storage")
        self.assertEqual(answer["app_env"], "production")
        self.assertEqual(answer["phprc"], str(area))
        self.assertEqual(answer["memory_limit"], "512M", "le php.ini de l'hôte est appliqué")
        self.assertTrue((area / "storage" / "logs" / "php_server_err.log").exists())

        self.assertEqual(run.stop(), 0)
        self.assertIn("Arrêt du serveur PHP embarqué...", run.stdout())
        service_log = run.state_home / "com.korvel.standalone" / "logs" / "korvel-vezav.log"
        self.assertIn("[app_lib][info] Arrêt du serveur PHP embarqué...", service_log.read_text())
        wait_for(lambda: not processes_mentioning(str(area)), 10, "fin de tous les processus PHP")
        self.assertFalse(port_open(8001))

    def test_php_failing_at_start_is_reported_and_the_window_still_opens(self):
        def layout(install):
            fixture_backend(install)
            bundled_failing_php(install)

        run = HostRun(STANDALONE, layout)
        self.addCleanup(run.cleanup)
        calls = run.root / "fake_php_calls.txt"
        run.env["KORVEL_TEST_FAKE_PHP_LOG"] = str(calls)
        run.start()
        area = run.data_home / "com.korvel.standalone"
        php_dir = run.install / "php" / "linux"
        backend = run.install / "resources" / "backend"
        run.wait_page_loaded()
        wait_for(lambda: "Statut korvel:init-standalone" in run.temp_log(), 60, "statut d'initialisation")

        messages = startup_messages(run.temp_log())
        self.assertIn(f'Binaire PHP détecté: "{php_dir}/php"', messages)
        warning = "Avertissement: Le serveur PHP ne répond pas encore sur 127.0.0.1:8001 après 3s."
        stopped = "ERREUR: Le serveur PHP s'est arrêté au démarrage (exit status: 1)."
        errors = "Erreurs serveur PHP:\nPHP Fatal error:  Extension introuvable au démarrage\n"
        after = messages.index(warning) + 1
        self.assertEqual(messages[after:after + 2], [stopped, errors])
        area_messages = startup_messages((area / "logs" / "korvel_startup.log").read_text())
        for message in (warning, stopped, errors):
            self.assertIn(message, area_messages)
        self.assertIn("Statut korvel:init-standalone: exit status: 1", messages)
        self.assertIn("init stderr:\nPHP Fatal error:  Extension introuvable au démarrage\n", messages)

        ini = (area / "php.ini").read_text()
        self.assertIn(f'extension_dir = "{php_dir}/ext"\nextension = curl\n', ini)
        self.assertIn("extension = zip\nzend_extension = opcache\n[opcache]\n", ini)

        recorded = calls.read_text().split("ARGS")[1:]
        options = f" [-c] [{area}/php.ini] [-d] [extension_dir={php_dir}/ext]"
        server = options + " [-S] [127.0.0.1:8001] [-t] [public] [server.php]"
        init = options + " [-d] [opcache.enable_cli=0] [artisan] [korvel:init-standalone]"
        self.assertEqual(sorted(r.splitlines()[0] for r in recorded), sorted([server, init]))
        for call in recorded:
            self.assertIn(f"\nCWD {backend}\n", call)
            self.assertIn(f"\nPATH {php_dir}:", call)
            self.assertIn(f"\nPHPRC {area}\n", call)
        self.assertEqual(run.stop(), 0)

    def test_php_that_cannot_be_launched_leaves_the_slot_empty(self):
        def layout(install):
            fixture_backend(install)
            php = bundled_failing_php(install) / "php"
            php.chmod(0o644)  # present, but not executable

        run = self.start(layout)
        php = run.install / "php" / "linux" / "php"
        run.wait_page_loaded()
        wait_for(lambda: "Erreur lors du lancement de artisan" in run.temp_log(), 60, "échec d'artisan")
        messages = startup_messages(run.temp_log())
        launch_error = "ERREUR: Impossible de lancer le serveur PHP: Permission denied (os error 13)"
        self.assertEqual(messages[messages.index(f'Binaire PHP détecté: "{php}"') + 2], launch_error)
        self.assertNotIn("Serveur PHP écoute avec succès sur 127.0.0.1:8001.", messages)
        self.assertFalse(any(m.startswith("Avertissement") for m in messages), "pas d'attente")
        self.assertIn("Erreur lors du lancement de artisan: Permission denied (os error 13)", messages)
        self.assertEqual(run.stop(), 0)
        self.assertNotIn("Arrêt du serveur PHP embarqué", run.stdout())


if __name__ == "__main__":
    unittest.main()
