"""The build step that packs the interface: a host is never built without its interface."""

import subprocess
import tempfile
import unittest
from pathlib import Path

from harness import BUILD_DIR, FIXTURES

PACKER = BUILD_DIR / "korvel_pack_assets"


class AssetPacking(unittest.TestCase):
    def pack(self, source):
        out = Path(tempfile.mkdtemp(prefix="korvel-pack-it-"))
        self.addCleanup(subprocess.run, ["rm", "-rf", str(out)], check=False)
        return subprocess.run([str(PACKER), str(source), str(out)], capture_output=True, text=True), out

    def test_interface_not_built_fails_the_build_with_a_clear_message(self):
        with tempfile.TemporaryDirectory() as empty:
            result, out = self.pack(empty)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("l'interface n'est pas construite", result.stderr)
        self.assertIn("scripts/build-ui.sh", result.stderr)
        self.assertFalse((out / "asset_index.cc").exists(), "aucune table de fichiers produite")

    def test_built_interface_is_packed(self):
        result, out = self.pack(FIXTURES / "web")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('"/index.html"', (out / "asset_index.cc").read_text())


if __name__ == "__main__":
    unittest.main()
