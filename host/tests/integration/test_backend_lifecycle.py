"""The local server's life tied to the host's: killed host, leftover server, busy port, second start."""

import json
import signal
import socket
import subprocess
import unittest
import urllib.request

from harness import (EXIT_TIMEOUT, PAGE_TIMEOUT, STANDALONE, HostRun, bundled_failing_php, fixture_backend,
                     port_open, processes_mentioning, stop_display, wait_backend_port_free, wait_for)

READY = "Serveur PHP écoute avec succès sur 127.0.0.1:8001."


def tearDownModule():
    stop_display()


def ping():
    with urllib.request.urlopen("http://127.0.0.1:8001/api/ping", timeout=30) as reply:
        return json.load(reply)


class BackendLifecycle(unittest.TestCase):
    def setUp(self):
        wait_backend_port_free()

    def host(self, layout=fixture_backend):
        run = HostRun(STANDALONE, layout)
        self.addCleanup(run.cleanup)
        run.area = run.data_home / "com.korvel.standalone"
        return run

    def wait_log(self, run, text):
        wait_for(lambda: text in run.temp_log(), PAGE_TIMEOUT, text)

    def test_server_dies_with_a_killed_host(self):
        run = self.host().start()
        self.wait_log(run, READY)
        self.assertTrue(processes_mentioning(f"{run.area}/php.ini"))
        run.process.send_signal(signal.SIGKILL)
        run.process.wait()
        wait_for(lambda: not port_open(8001), 10, "le serveur PHP s'arrête avec l'hôte tué")
        wait_for(lambda: not processes_mentioning(f"{run.area}/php.ini"), 10, "aucun processus PHP restant")

    def test_second_start_on_the_same_data_area_ends_and_leaves_the_first_alone(self):
        run = self.host().start()
        self.wait_log(run, READY)
        second = run.launch(output="second.txt")
        self.assertEqual(second.wait(timeout=EXIT_TIMEOUT), 0)
        self.assertIn(f'Korvel Vezav est déjà ouvert sur la zone de données "{run.area}" : '
                      "cette seconde instance se ferme.", run.temp_log())
        self.assertEqual(run.temp_log().count("Serveur PHP démarré"), 1, "un seul serveur lancé")
        self.assertIsNone(run.process.poll())
        self.assertEqual(ping()["phprc"], str(run.area))
        self.assertEqual(run.stop(), 0)

    SERVER = ["php", "-S", "127.0.0.1:8001", "-t", "public", "server.php"]

    def start_after_leftover(self, command):
        """A process left running with the data area's server record naming it, then a start."""
        run = self.host()
        leftover = subprocess.Popen(command, cwd=run.install / "resources" / "backend", start_new_session=True,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(leftover.wait)
        self.addCleanup(leftover.kill)
        if command == self.SERVER:
            wait_for(lambda: port_open(8001), 30, "ancien serveur à l'écoute")
        run.area.mkdir(parents=True)
        (run.area / "php_server.pid").write_text(json.dumps({"pid": leftover.pid, "command": self.SERVER}))
        run.start()
        self.wait_log(run, READY)
        return run, leftover

    def assert_own_server_recorded_then_removed(self, run):
        record = json.loads((run.area / "php_server.pid").read_text())
        self.assertIn(f"Serveur PHP démarré sur 127.0.0.1:8001 (PID: {record['pid']})", run.temp_log())
        self.assertEqual(run.stop(), 0)
        self.assertFalse((run.area / "php_server.pid").exists(), "enregistrement retiré à l'arrêt")

    def test_server_left_by_a_dead_host_is_stopped_before_the_new_one_starts(self):
        run, leftover = self.start_after_leftover(self.SERVER)
        self.assertIn(f"Un serveur PHP laissé par un arrêt brutal tourne encore (PID: {leftover.pid})",
                      run.temp_log())
        self.assertIsNotNone(leftover.poll(), "l'ancien serveur est arrêté")
        self.assertEqual(ping()["phprc"], str(run.area), "le nouveau serveur répond")
        self.assert_own_server_recorded_then_removed(run)

    def test_recorded_pid_now_used_by_another_program_is_left_alone(self):
        run, other = self.start_after_leftover(["sleep", "300"])
        self.assertIn(f"Le PID {other.pid} du dernier serveur PHP appartient maintenant à un autre programme : "
                      "il est laissé tel quel.", run.temp_log())
        self.assertIsNone(other.poll(), "l'autre programme tourne toujours")
        self.assert_own_server_recorded_then_removed(run)

    def test_port_taken_by_another_program_is_reported_instead_of_adopted(self):
        with socket.socket() as other:
            other.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            other.bind(("127.0.0.1", 8001))
            other.listen()
            run = self.host().start()
            run.wait_page_loaded()
            self.wait_log(run, "Statut korvel:init-standalone")
            log = run.temp_log()
        self.assertIn("ERREUR: 127.0.0.1:8001 est déjà occupé par un autre programme : le serveur PHP ne peut "
                      "pas démarrer. Fermez l'autre programme puis relancez Korvel Vezav.", log)
        self.assertNotIn("Serveur PHP démarré", log)
        self.assertNotIn(READY, log)
        self.assertEqual(run.stop(), 0)
        self.assertNotIn("Arrêt du serveur PHP embarqué", run.stdout())

    def test_server_that_ends_right_after_its_start_is_reported(self):
        run = self.host(lambda install: (fixture_backend(install),
                                         bundled_failing_php(install, "fake_php_gone.sh"))).start()
        run.wait_page_loaded()
        self.wait_log(run, "Statut korvel:init-standalone")
        log = run.temp_log()
        self.assertIn("ERREUR: Le serveur PHP s'est arrêté au démarrage (exit status: 1).\n", log)
        self.assertIn("Erreurs serveur PHP:\nPHP Warning:  Failed to listen on 127.0.0.1:8001\n", log)
        self.assertNotIn(READY, log)
        self.assertFalse((run.area / "php_server.pid").exists())
        self.assertEqual(run.stop(), 0)
        self.assertNotIn("Arrêt du serveur PHP embarqué", run.stdout())


if __name__ == "__main__":
    unittest.main()
