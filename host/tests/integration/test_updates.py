"""Update service against a loopback HTTPS metadata server, with keys made by minisign here."""

import base64
import http.server
import json
import ssl
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

from harness import FIXTURE, HostRun, stop_display, wait_for

INSTALLER = b"#!/bin/sh\necho installe > \"$KORVEL_TEST_INSTALLER_MARKER\"\n"


class ReleaseServer:
    """Serves latest.json and the package over HTTPS on a free loopback port."""

    def __init__(self, workdir):
        self.files = {}
        self.cert = workdir / "cert.pem"
        key = workdir / "key.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                        "-keyout", str(key), "-out", str(self.cert)],
                       check=True, capture_output=True)
        files = self.files

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                body = files.get(self.path)
                self.send_response(200 if body is not None else 404)
                self.send_header("Content-Length", str(len(body or b"")))
                self.end_headers()
                self.wfile.write(body or b"")

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(self.cert, key)
        self.httpd.socket = context.wrap_socket(self.httpd.socket, server_side=True)
        self.url = f"https://127.0.0.1:{self.httpd.server_address[1]}"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class SigningKey:
    def __init__(self, workdir, name):
        self.pub = workdir / f"{name}.pub"
        self.key = workdir / f"{name}.key"
        subprocess.run(["minisign", "-G", "-W", "-p", str(self.pub), "-s", str(self.key)],
                       check=True, capture_output=True)
        self.setting = base64.b64encode(self.pub.read_bytes()).decode()

    def sign(self, package):
        sig = package.with_suffix(".minisig")
        subprocess.run(["minisign", "-S", "-s", str(self.key), "-m", str(package), "-x", str(sig),
                        "-t", "korvel test"], check=True, capture_output=True)
        return base64.b64encode(sig.read_bytes()).decode()


def tearDownModule():
    stop_display()


class Updates(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.workdir = Path(tempfile.mkdtemp(prefix="korvel-update-it-"))
        cls.server = ReleaseServer(cls.workdir)
        cls.configured = SigningKey(cls.workdir, "configured")
        cls.other = SigningKey(cls.workdir, "other")
        cls.package = cls.workdir / "installer.sh"
        cls.package.write_bytes(INSTALLER)
        cls.server.files["/korvel-4.5.0-installer"] = INSTALLER

    @classmethod
    def tearDownClass(cls):
        cls.server.close()
        subprocess.run(["rm", "-rf", str(cls.workdir)], check=False)

    def publish(self, version, signer):
        self.server.files["/latest.json"] = json.dumps({
            "version": version,
            "notes": "Corrections de la caisse",
            "pub_date": "2026-12-01T10:00:00Z",
            "platforms": {"linux-x86_64": {"url": self.server.url + "/korvel-4.5.0-installer",
                                           "signature": signer.sign(self.package)}},
        }).encode()

    def run_page(self):
        run = HostRun(FIXTURE)
        self.addCleanup(run.cleanup)
        marker = run.root / "installer-ran.txt"
        run.env.update({
            "KORVEL_TEST_UPDATE_ENDPOINT": self.server.url + "/latest.json",
            "KORVEL_TEST_UPDATE_PUBKEY": self.configured.setting,
            "KORVEL_TEST_UPDATE_CA_FILE": str(self.server.cert),
            "KORVEL_TEST_INSTALLER_MARKER": str(marker),
        })
        result = run.start().page_result()
        self.assertEqual(run.wait_exit(), 0)
        return result, marker

    def test_higher_version_is_offered_verified_and_installed(self):
        self.publish("4.5.0", self.configured)
        result, marker = self.run_page()
        offer = result["check"]["ok"]
        self.assertEqual((offer["currentVersion"], offer["version"], offer["date"], offer["body"]),
                         ("4.4.0", "4.5.0", "2026-12-01T10:00:00Z", "Corrections de la caisse"))
        self.assertIsInstance(offer["rid"], int)
        self.assertEqual(offer["rawJson"]["version"], "4.5.0")
        self.assertEqual(result["install"], {"ok": None})
        events = [e["message"] for e in result["events"] if e["channel"] == "maj"]
        self.assertEqual(events[0], {"event": "Started", "data": {"contentLength": len(INSTALLER)}})
        self.assertEqual(sum(e["data"]["chunkLength"] for e in events if e["event"] == "Progress"),
                         len(INSTALLER))
        self.assertEqual(events[-1], {"event": "Finished"})
        wait_for(marker.exists, 30, "l'installateur vérifié a été lancé")
        self.assertEqual(marker.read_text(), "installe\n")

    def test_equal_version_answers_nothing(self):
        self.publish("4.4.0", self.configured)
        result, marker = self.run_page()
        self.assertEqual(result["check"], {"ok": None})
        self.assertNotIn("install", result)
        self.assertFalse(marker.exists())

    def test_package_signed_with_another_key_is_refused(self):
        self.publish("4.5.0", self.other)
        result, marker = self.run_page()
        self.assertEqual(result["check"]["ok"]["version"], "4.5.0")
        self.assertEqual(result["install"],
                         {"error": "Mise à jour refusée : signature faite avec une autre clé"})
        self.assertFalse(marker.exists(), "l'installateur refusé n'est jamais lancé")


class NoUpdateSettings(unittest.TestCase):
    def test_build_without_a_release_address_never_checks_and_answers_up_to_date(self):
        run = HostRun(FIXTURE)  # the fixture build is configured with no update endpoint
        self.addCleanup(run.cleanup)
        result = run.start().page_result()
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(result["check"], {"ok": None}, "aucune erreur montrée à l'interface")
        self.assertNotIn("install", result)
        self.assertIn("Mises à jour désactivées : cette version n'a pas d'adresse de publication ou de clé "
                      "de signature.", run.stdout())
        self.assertNotIn("Vérification de mise à jour impossible", run.stdout())


if __name__ == "__main__":
    unittest.main()
