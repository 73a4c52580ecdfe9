"""Cloud mode: the shipped identifier, or no backend beside the executable."""

import unittest

from harness import (CLOUD, STANDALONE, HostRun, bundled_failing_php, fixture_backend,
                     processes_mentioning, startup_messages, stop_display, x_window)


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
                hints = x_window("Korvel-LGC", "xprop", "WM_NORMAL_HINTS", "WM_WINDOW_ROLE")
                self.assertIn("program specified minimum size: 900 by 600", hints)
                self.assertIn('WM_WINDOW_ROLE(STRING) = "main"', hints)
                geometry = x_window("Korvel-LGC", "xwininfo")
                self.assertIn("Width: 1340\n", geometry)
                self.assertIn("Height: 840\n", geometry)
                self.assertFalse(php_calls.exists(), "PHP n'a pas été lancé")
                self.assertEqual(processes_mentioning(str(run.install)), [run.process.pid])
                self.assertEqual(run.stop(), 0)
                self.assertNotIn("Arrêt du serveur PHP embarqué", run.stdout())


if __name__ == "__main__":
    unittest.main()
