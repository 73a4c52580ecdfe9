"""The page side: bridge round trip and permissions, asset fallback, downloads, navigation."""

import os
import unittest
from pathlib import Path

from harness import FIXTURE, HostRun, stop_display


def render_node_usable():
    """The host's own rule: a renderD* node under /dev/dri that may be opened read-write."""
    dri = Path("/dev/dri")
    return dri.is_dir() and any(node.name.startswith("renderD") and os.access(node, os.R_OK | os.W_OK)
                                for node in dri.iterdir())


def tearDownModule():
    stop_display()


class PageAndBridge(unittest.TestCase):
    def test_fixture_page_exercises_the_host(self):
        run = HostRun(FIXTURE, env={"KORVEL_TEST_UPDATE_ENDPOINT": "https://127.0.0.1:9/latest.json"})
        self.addCleanup(run.cleanup)
        result = run.start().page_result()

        self.assertTrue(result["hasHost"])
        self.assertTrue(result["frozen"])
        self.assertEqual(result["origin"], "korvel://app")
        self.assertEqual(result["version"], {"ok": "4.4.0"})
        self.assertEqual(result["refused"], {"error": "Commande non autorisée : plugin:process|exit"})
        self.assertEqual(result["innerSize"], {"ok": {"width": 1340, "height": 840}})
        self.assertEqual(result["maximized"], {"ok": False})
        self.assertEqual(result["setTitle"], {"ok": None})
        self.assertFalse(result["webgl"], "WebGL coupé")
        self.assertTrue(result["webAudio"], "le bip de la caisse garde Web Audio")
        rendering = ("Rendu : GPU détecté, composition accélérée." if render_node_usable()
                     else "Rendu : aucun GPU détecté, composition accélérée désactivée.")
        self.assertIn(rendering, run.stdout())
        self.assertEqual(result["accueilType"], "text/html")
        self.assertTrue(result["accueilIsIndex"], "/accueil sert /index.html")
        self.assertIn("Vérification de mise à jour impossible", result["check"]["error"])
        self.assertTrue(result["stayed"], "la page reste sur l'origine de l'application")
        self.assertEqual(result["popup"], "fenetre-ouverte", "window.open() d'un document de l'application")

        # The page closes its window last: that is an exit request, and the process ends.
        self.assertEqual(run.wait_exit(), 0)
        # The suggested name is reduced to a bare file name inside the download folder.
        self.assertEqual((run.home / "Downloads" / "rapport-test.txt").read_text(), "rapport du jour\n")


if __name__ == "__main__":
    unittest.main()
