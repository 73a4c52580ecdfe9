"""Cloud mode: the shipped identifier, or no backend beside the executable."""

import unittest

from harness import (wait_backend_port_free, CLOUD, STANDALONE, HostRun, bundled_failing_php, fixture_backend, port_open,
                     startup_messages, stop_display)


def complete_backend(install):
    fixture_backend(install)
    bundled_failing_php(install)


def nothing(install):
    pass


def tearDownModule():
    stop_display()


class CloudMode(unittest.TestCase):
    CASES = [
        ("cloud identifier with a complete backend beside it", CLOUD, complete_backend),
        ("other identifier without backend", STANDALONE, nothing),
    ]

    def test_only_the_four_start_lines_no_data_area_no_php(self):
        for name, binary, layout in self.CASES:
            with self.subTest(name):
                wait_backend_port_free()
                run = HostRun(binary, layout)
                self.addCleanup(run.cleanup)
                php_calls = run.root / "fake_php_calls.txt"
                run.env["KORVEL_TEST_FAKE_PHP_LOG"] = str(php_calls)
                run.start()
                run.wait_page_loaded()
                install = run.install
                self.assertEqual(startup_messages(run.temp_log()), [
                    "=== Démarrage de Korvel Desktop ===",
                    f'Executable: "{install / binary.name}"',
                    f'Resource directory: Some("{install}")',
                    "Aucun backend local détecté -> Mode Vezav en ligne.",
                ])
                self.assertEqual(list(run.data_home.iterdir()), [], "aucune zone de données")
                self.assertFalse(port_open(8001))
                self.assertFalse(php_calls.exists(), "PHP n'a pas été lancé")
                self.assertEqual(run.stop(), 0)
                self.assertNotIn("Arrêt du serveur PHP embarqué", run.stdout())


if __name__ == "__main__":
    unittest.main()
