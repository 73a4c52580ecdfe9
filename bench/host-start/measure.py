"""Start-up of the desktop host: launch-to-load time and PSS against Chromium --app, and the
standalone edition's launch until the sign-in form is usable.

Host vs Chromium: both show the same built interface (dist/front-boutique/browser) in a
1340x840 window on one Xvfb, with their default settings. The host (cloud edition) serves it
from its packed table; Chromium loads it from a loopback HTTP server. "Loaded" is the page's
load event: the host's "Page chargée" log line, Chromium's performance.timing.loadEventEnd read
through its DevTools pipe. Memory is the sum of Proportional Set Size over the launched process
and all its descendants, 3 s after load.

Standalone edition, launch -> sign-in form usable: the time from spawning
korvel-vezav-standalone on an empty data area (a first start: the seed database is copied, PHP's
server started, the initialisation command run) until all three hold: the page has loaded ("Page
chargée"), the initialisation command has ended successfully ("Statut korvel:init-standalone:
exit status: 0" in the start-up log), and the local server has answered a sign-in with the
owner account (POST /api/login -> 200, polled from the launch on, one request at a time).

The whole bench holds the end-to-end suites' lock: the standalone edition needs 127.0.0.1:8001,
and those suites run Chromium and the host, whose pages shared with the measured processes
would lower the PSS measured here.
"""

import argparse
import contextlib
import fcntl
import functools
import http.server
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HOST = ROOT / "build" / "host" / "korvel-vezav"
STANDALONE = ROOT / "build" / "host" / "korvel-vezav-standalone"
UI = ROOT / "dist" / "front-boutique" / "browser"
CHROMIUM = Path("/usr/bin/chromium")
CHROMIUM_FLAGS = ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync"]
SETTLE_SECONDS = 3
TIMEOUT = 120
# The owner account the build's seed database holds (backend/README.md).
OWNER = {"email": os.environ.get("KORVEL_OWNER_EMAIL", "proprietaire@korvel.local"),
         "password": os.environ.get("KORVEL_OWNER_PASSWORD", "korvel-admin")}
INIT_DONE = "Statut korvel:init-standalone: exit status: 0"
TARGET_USABLE_MS = 1500
TARGET_LOAD_RATIO = 0.5
TARGET_PSS_RATIO = 0.7


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1600x1000x24",
                             "-nolisten", "tcp"], pass_fds=[write_fd],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        return xvfb, ":" + pipe.readline().strip()


def descendants(pid):
    children = {}
    for entry in Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                ppid = int((entry / "stat").read_text().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(ppid, []).append(int(entry.name))
    tree, todo = [], [pid]
    while todo:
        current = todo.pop()
        tree.append(current)
        todo.extend(children.get(current, []))
    return tree


def pss_kib(pid):
    total = 0
    for p in descendants(pid):
        try:
            for line in Path(f"/proc/{p}/smaps_rollup").read_text().splitlines():
                if line.startswith("Pss:"):
                    total += int(line.split()[1])
        except OSError:
            pass
    return total


def isolated_env(display, home):
    env = dict(os.environ)
    for name in ("HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "TMPDIR"):
        env.pop(name, None)
    env.update({"DISPLAY": display, "HOME": str(home), "TMPDIR": str(home), "NO_AT_BRIDGE": "1"})
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    return env


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def measure_host(display, extra_env=None):
    home = Path(tempfile.mkdtemp(prefix="korvel-bench-host-"))
    log = home / "stdout.txt"
    env = isolated_env(display, home)
    env.update(extra_env or {})
    try:
        with open(log, "wb") as out:
            t0 = time.time()
            process = subprocess.Popen([str(HOST)], env=env, stdout=out,
                                       stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while "Page chargée" not in log.read_text(errors="replace"):
            if time.monotonic() > deadline or process.poll() is not None:
                raise RuntimeError("l'hôte n'a pas chargé sa page")
            time.sleep(0.005)
        loaded_ms = (time.time() - t0) * 1000
        time.sleep(SETTLE_SECONDS)
        memory = pss_kib(process.pid)
        stop(process)
        return loaded_ms, memory
    finally:
        shutil.rmtree(home, ignore_errors=True)


@contextlib.contextmanager
def e2e_lock():
    """The end-to-end suites' lock (127.0.0.1:8001, Chromium and host runs)."""
    with open(Path(os.environ.get("TMPDIR", "/tmp")) / "korvel-e2e.lock", "w") as lock:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            print("Une suite de bout en bout utilise 127.0.0.1:8001 : attente de sa fin")
            fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def signed_in():
    """One sign-in with the owner account; True once the local server accepts it."""
    request = urllib.request.Request(
        "http://127.0.0.1:8001/api/login", data=json.dumps(OWNER).encode(), method="POST",
        headers={"Content-Type": "application/json", "Accept": "application/json"})
    try:
        with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
            return reply.status == 200
    except urllib.error.HTTPError as refused:
        if refused.code in (401, 403, 422):
            raise RuntimeError(f"connexion du propriétaire refusée ({refused.code})") from refused
        return False
    except (urllib.error.URLError, ConnectionError):
        return False


def port_free():
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", 8001)) != 0


def measure_standalone(display):
    """Milliseconds from launch to: page loaded, sign-in accepted, initialisation ended, all three."""
    deadline = time.monotonic() + TIMEOUT
    while not port_free():  # the previous run's server group is still going away
        if time.monotonic() > deadline:
            raise RuntimeError("127.0.0.1:8001 est occupé par un autre programme")
        time.sleep(0.1)
    home = Path(tempfile.mkdtemp(prefix="korvel-bench-standalone-"))
    log = home / "stdout.txt"
    startup_log = home / "korvel_standalone.log"
    try:
        with open(log, "wb") as out:
            t0 = time.monotonic()
            process = subprocess.Popen([str(STANDALONE)], env=isolated_env(display, home),
                                       stdout=out, stderr=subprocess.DEVNULL)
        accepted, refused = [], []
        done = threading.Event()

        def sign_in_until_accepted():
            # In its own thread: a request may wait for the server while the page loads.
            try:
                while not done.is_set():
                    if signed_in():
                        accepted.append(time.monotonic())
                        return
                    time.sleep(0.005)
            except RuntimeError as error:
                refused.append(error)

        signer = threading.Thread(target=sign_in_until_accepted, daemon=True)
        signer.start()
        try:
            loaded = initialised = None
            while loaded is None or initialised is None or not accepted:
                if refused:
                    raise refused[0]
                if time.monotonic() - t0 > TIMEOUT or process.poll() is not None:
                    raise RuntimeError("l'édition autonome n'est pas devenue utilisable")
                if loaded is None and "Page chargée" in log.read_text(errors="replace"):
                    loaded = time.monotonic()
                if initialised is None and startup_log.exists():
                    text = startup_log.read_text(errors="replace")
                    if INIT_DONE in text:
                        initialised = time.monotonic()
                    elif "Statut korvel:init-standalone" in text:
                        raise RuntimeError("la commande d'initialisation a échoué :\n" + text)
                time.sleep(0.005)
        finally:
            done.set()
            stop(process)
            signer.join()
        marks = [(mark - t0) * 1000 for mark in (loaded, accepted[0], initialised)]
        return (*marks, max(marks))
    finally:
        shutil.rmtree(home, ignore_errors=True)


class DevToolsPipe:
    """Chromium's DevTools protocol over --remote-debugging-pipe (fd 3 in, fd 4 out)."""

    def __init__(self, to_browser, from_browser):
        self.to_browser, self.from_browser = to_browser, from_browser
        self.next_id, self.buffer = 0, b""

    def call(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            while b"\0" not in self.buffer:
                chunk = os.read(self.from_browser, 65536)
                if not chunk:
                    raise RuntimeError("Chromium a fermé son canal DevTools")
                self.buffer += chunk
            raw, self.buffer = self.buffer.split(b"\0", 1)
            reply = json.loads(raw)
            if reply.get("id") == self.next_id:
                return reply.get("result", {})


def measure_chromium(display, url, size):
    home = Path(tempfile.mkdtemp(prefix="korvel-bench-chromium-"))
    to_browser_r, to_browser_w = os.pipe()
    from_browser_r, from_browser_w = os.pipe()
    try:
        args = [str(CHROMIUM), f"--app={url}", f"--user-data-dir={home / 'profile'}",
                f"--window-size={size[0]},{size[1]}", "--remote-debugging-pipe", *CHROMIUM_FLAGS]

        def wire_pipes():
            # Move both ends out of the way first: either may already sit on fd 3 or 4.
            high_in = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
            high_out = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
            os.dup2(high_in, 3)
            os.dup2(high_out, 4)

        t0 = time.time()
        process = subprocess.Popen(args, env=isolated_env(display, home), preexec_fn=wire_pipes,
                                   pass_fds=(3, 4),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        devtools = DevToolsPipe(to_browser_w, from_browser_r)
        deadline = time.monotonic() + TIMEOUT
        session, load_end = None, 0
        while not load_end:
            if time.monotonic() > deadline:
                raise RuntimeError("Chromium n'a pas chargé sa page")
            if session is None:
                pages = [t for t in devtools.call("Target.getTargets")["targetInfos"] if t["type"] == "page"]
                if pages:
                    session = devtools.call("Target.attachToTarget",
                                            {"targetId": pages[0]["targetId"], "flatten": True})["sessionId"]
            if session is not None:
                result = devtools.call("Runtime.evaluate",
                                       {"expression": "performance.timing.loadEventEnd"}, session)
                load_end = result.get("result", {}).get("value", 0) or 0
            if not load_end:
                time.sleep(0.01)
        loaded_ms = load_end - t0 * 1000
        time.sleep(SETTLE_SECONDS)
        memory = pss_kib(process.pid)
        os.close(to_browser_w)
        os.close(from_browser_r)
        stop(process)
        return loaded_ms, memory
    finally:
        shutil.rmtree(home, ignore_errors=True)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve_ui():
    handler = functools.partial(QuietHandler, directory=str(UI))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/index.html"


def packed_interface():
    manifest = ROOT / "build" / "host" / "assets_ui" / "manifest.txt"
    return manifest.read_text().splitlines()[0] if manifest.exists() else "?"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    for needed in (HOST, STANDALONE, UI / "index.html", CHROMIUM):
        if not needed.exists():
            sys.exit(f"Introuvable : {needed} (lancez make build)")
    if Path(packed_interface()) != UI:
        print(f"Attention : l'hôte contient {packed_interface()}, pas {UI}")

    with e2e_lock():
        xvfb, display = start_xvfb()
        server, url = serve_ui()
        try:
            version = subprocess.run([str(CHROMIUM), "--version"], capture_output=True, text=True).stdout.strip()
            measure_host(display)  # warm the file cache for both
            measure_chromium(display, url, (1340, 840))
            host, chromium = [], []
            for _ in range(options.runs):
                host.append(measure_host(display))
                chromium.append(measure_chromium(display, url, (1340, 840)))
            measure_standalone(display)  # warm PHP's files too
            standalone = [measure_standalone(display) for _ in range(options.runs)]
        finally:
            server.shutdown()
            xvfb.terminate()
            xvfb.wait()

    def summary(samples):
        times = [t for t, _ in samples]
        memory = [m / 1024 for _, m in samples]
        return (statistics.median(times), min(times), max(times), statistics.median(memory),
                min(memory), max(memory))

    print(f"Interface : {UI} ({sum(1 for p in UI.rglob('*') if p.is_file())} fichiers)")
    print(f"Comparé à : {version} --app, drapeaux {' '.join(CHROMIUM_FLAGS)}")
    print(f"Mesures : médiane (min–max) sur {options.runs} lancements, après un lancement d'échauffement")
    print(f"{'':26}{'lancement → page chargée':>30}{'PSS de l’arbre de processus':>36}")
    rows = (("Hôte korvel-vezav", host), ("Chromium --app", chromium))
    for name, samples in rows:
        t, t_lo, t_hi, m, m_lo, m_hi = summary(samples)
        print(f"{name:26}{t:>10.0f} ms ({t_lo:.0f}–{t_hi:.0f})"
              f"{m:>18.1f} Mio ({m_lo:.1f}–{m_hi:.1f})")
    print()
    print("Édition autonome, premier lancement (médiane (min–max) depuis le lancement) :")
    for index, name in enumerate(("page chargée", "serveur local : connexion acceptée",
                                  "commande d'initialisation terminée", "formulaire utilisable")):
        values = [sample[index] for sample in standalone]
        print(f"  {name:38}{statistics.median(values):>8.0f} ms "
              f"({min(values):.0f}–{max(values):.0f})")

    host_time, _, _, host_memory, _, _ = summary(host)
    chromium_time, _, _, chromium_memory, _, _ = summary(chromium)
    usable = statistics.median(sample[3] for sample in standalone)
    print()
    print(target_line("Édition autonome, lancement → formulaire de connexion utilisable",
                      usable, TARGET_USABLE_MS, "ms"))
    print(target_line("Hôte / Chromium --app, lancement → page chargée",
                      host_time / chromium_time, TARGET_LOAD_RATIO, "×"))
    print(target_line("Hôte / Chromium --app, PSS de l'arbre de processus",
                      host_memory / chromium_memory, TARGET_PSS_RATIO, "×"))


def target_line(measure, value, target, unit):
    shown = (lambda v: f"{v:.0f} {unit}") if unit == "ms" else (lambda v: f"{v:.2f}{unit}")
    return f"CIBLE | {measure} | {shown(value)} | {shown(target)} | {value / target:.2f}×"


if __name__ == "__main__":
    main()
