"""WebDriver automation: a build made without it (as every release is) refuses --automation."""

import unittest

from harness import EXIT_TIMEOUT, FIXTURE, HostRun, stop_display


def tearDownModule():
    stop_display()


class Automation(unittest.TestCase):
    def test_build_without_automation_refuses_to_start_in_automation_mode(self):
        run = HostRun(FIXTURE)  # built with automation off, as a release is
        self.addCleanup(run.cleanup)
        run.start("--automation")
        self.assertEqual(run.process.wait(timeout=EXIT_TIMEOUT), 2)
        self.assertIn("Erreur : cette version n'accepte pas le mode automatisation (--automation).",
                      (run.root / "stderr.txt").read_text())
        self.assertNotIn("Page chargée", run.stdout(), "aucune fenêtre pilotable n'a été ouverte")


if __name__ == "__main__":
    unittest.main()
