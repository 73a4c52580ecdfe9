"""Runs the real host binaries under Xvfb, each in its own HOME, XDG folders and TMPDIR."""

import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
FIXTURES = HERE / "fixtures"
BUILD_DIR = Path(os.environ.get("KORVEL_BUILD_DIR", HERE.parents[2] / "build" / "host")).resolve()

CLOUD = BUILD_DIR / "korvel-vezav"
STANDALONE = BUILD_DIR / "korvel-vezav-standalone"
FIXTURE = BUILD_DIR / "korvel-vezav-fixture"

# A loaded two-core machine can be slow to start a webview: wait generously, poll often.
PAGE_TIMEOUT = 90
EXIT_TIMEOUT = 30

_xvfb = None


def display():
    """One Xvfb for the whole run, on a free display number."""
    global _xvfb
    if _xvfb is None:
        read_fd, write_fd = os.pipe()
        _xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb n'a pas démarré")
                number += chunk
        _xvfb.display = ":" + number.decode().strip()
    return _xvfb.display


def stop_display():
    global _xvfb
    if _xvfb is not None:
        _xvfb.terminate()
        _xvfb.wait(timeout=10)
        _xvfb = None


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"délai dépassé en attendant : {what}")


def port_open(port, host="127.0.0.1"):
    with socket.socket() as s:
        s.settimeout(1)
        return s.connect_ex((host, port)) == 0


def wait_backend_port_free():
    """Other suites on a shared machine may hold 127.0.0.1:8001 for a while: wait our turn."""
    wait_for(lambda: not port_open(8001), 600, "port 8001 libéré par les autres suites")


def processes_mentioning(text):
    """Pids whose command line contains text (used to find leftover PHP processes)."""
    pids = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            cmdline = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
            state = (entry / "stat").read_text().split(")")[-1].split()[0]
        except OSError:
            continue
        if text in cmdline and state != "Z":
            pids.append(int(entry.name))
    return pids


def x_window(title, tool, *args):
    """Output of xprop/xwininfo for the window with this title on our Xvfb."""
    return subprocess.run([tool, "-display", display(), "-name", title, *args],
                          capture_output=True, text=True, check=True).stdout


LINE_START = re.compile(r"^\[(\d+)\.(\d{3})\] ", re.M)


def startup_messages(log_text):
    """Splits a start-up log into messages (a message may span several lines)."""
    starts = list(LINE_START.finditer(log_text))
    messages = []
    for i, match in enumerate(starts):
        end = starts[i + 1].start() if i + 1 < len(starts) else len(log_text)
        messages.append(log_text[match.end():end][:-1])  # drop the line's own line feed
    return messages


class HostRun:
    """One start of a host binary, optionally copied into an install folder of its own."""

    def __init__(self, binary, install_layout=None, env=None):
        self.root = Path(tempfile.mkdtemp(prefix="korvel-host-it-"))
        self.home = self.root / "home"
        self.data_home = self.root / "data"
        self.state_home = self.root / "state"
        self.tmp = self.root / "tmp"
        for d in (self.home, self.data_home, self.state_home, self.tmp, self.root / "cache",
                  self.root / "config"):
            d.mkdir()
        self.binary = Path(binary)
        if install_layout is not None:
            self.install = self.root / "install"
            self.install.mkdir()
            install_layout(self.install)
            self.binary = self.install / Path(binary).name
            shutil.copy2(binary, self.binary)
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": display(),
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.data_home),
            "XDG_STATE_HOME": str(self.state_home),
            "XDG_CACHE_HOME": str(self.root / "cache"),
            "XDG_CONFIG_HOME": str(self.root / "config"),
            "TMPDIR": str(self.tmp),
            "NO_AT_BRIDGE": "1",
        })
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.env.update(env or {})
        self.stdout_path = self.root / "stdout.txt"
        self.process = None

    def start(self, *args):
        self.started_at = time.monotonic()
        self.process = self.launch(*args)
        return self

    def launch(self, *args, output="stdout.txt"):
        """One more process of this binary in the same folders (the first one is start())."""
        with open(self.root / output, "ab") as out, open(self.root / "stderr.txt", "ab") as err:
            return subprocess.Popen([str(self.binary), *args], env=self.env, stdout=out, stderr=err,
                                    cwd=self.root)

    def stdout(self):
        return self.stdout_path.read_text(errors="replace")

    def temp_log(self):
        path = self.tmp / "korvel_standalone.log"
        return path.read_text() if path.exists() else ""

    def wait_stdout(self, text, timeout=PAGE_TIMEOUT):
        def seen():
            if self.process.poll() is not None and text not in self.stdout():
                raise AssertionError(f"l'hôte s'est arrêté ({self.process.returncode}) avant : {text}\n"
                                     + self.stdout())
            return text in self.stdout()
        wait_for(seen, timeout, text)

    def wait_page_loaded(self):
        self.wait_stdout("Page chargée : korvel://app/index.html")

    def page_result(self):
        """The fixture page downloads its results as JSON into the download folder."""
        path = self.home / "Downloads" / "korvel-test-result.json"

        def parsed():
            if self.process.poll() is not None and not path.exists():
                raise AssertionError(f"l'hôte s'est arrêté ({self.process.returncode}) sans résultat\n"
                                     + self.stdout())
            try:
                return json.loads(path.read_text())
            except (OSError, ValueError):
                return None
        return wait_for(parsed, PAGE_TIMEOUT, "résultats de la page de test")

    def stop(self):
        """Asks the host to exit as the session would, and returns its exit code."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        return self.process.wait(timeout=EXIT_TIMEOUT)

    def wait_exit(self):
        return self.process.wait(timeout=EXIT_TIMEOUT)

    def cleanup(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for pid in processes_mentioning(str(self.root)):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.root, ignore_errors=True)


def fixture_backend(install, where=("resources", "backend")):
    target = install.joinpath(*where)
    shutil.copytree(FIXTURES / "backend", target)
    return target


def bundled_failing_php(install, script="fake_php.sh"):
    php_dir = install / "php" / "linux"
    (php_dir / "ext").mkdir(parents=True)
    (php_dir / "ext" / "opcache.so").write_bytes(b"")
    shutil.copy2(FIXTURES / script, php_dir / "php")
    return php_dir
