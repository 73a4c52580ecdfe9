import { ChildProcess, execFileSync, spawn } from "node:child_process";
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
} from "node:fs";
import { connect, createServer } from "node:net";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { remote, type Browser } from "webdriverio";

export const ROOT = resolve(process.cwd());
export const HOST = join(ROOT, "build", "host", "korvel-vezav-standalone");
export const API = "http://127.0.0.1:8001/api";
const IDENTIFIER = "com.korvel.standalone";

function freePort(): Promise<number> {
  return new Promise((done, fail) => {
    const server = createServer();
    server.once("error", fail);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address() as { port: number };
      server.close(() => done(port));
    });
  });
}

function backendPortTaken(): Promise<boolean> {
  return new Promise((done) => {
    const socket = connect(8001, "127.0.0.1");
    socket.once("connect", () => (socket.destroy(), done(true)));
    socket.once("error", () => done(false));
  });
}

async function until<T>(
  what: string,
  probe: () => T | undefined | false,
  timeoutMs = 60_000,
): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = probe();
    if (value) return value;
    if (Date.now() > deadline)
      throw new Error(`délai dépassé en attendant : ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

/**
 * The standalone edition in its real window, driven through WebKitWebDriver, on a throw-away
 * data area: its own HOME, XDG folders and TMPDIR. Each start() is one start of the host.
 */
export class DesktopRun {
  readonly root = mkdtempSync(join(tmpdir(), "korvel-desktop-"));
  readonly area = join(this.root, "data", IDENTIFIER);
  readonly downloads = join(this.root, "home", "Downloads");
  private readonly env: NodeJS.ProcessEnv;
  private driver?: ChildProcess;
  browser?: Browser;

  constructor() {
    for (const dir of ["home", "data", "state", "cache", "config", "tmp"])
      mkdirSync(join(this.root, dir));
    this.env = {
      ...process.env,
      HOME: join(this.root, "home"),
      XDG_DATA_HOME: join(this.root, "data"),
      XDG_STATE_HOME: join(this.root, "state"),
      XDG_CACHE_HOME: join(this.root, "cache"),
      XDG_CONFIG_HOME: join(this.root, "config"),
      TMPDIR: join(this.root, "tmp"),
      NO_AT_BRIDGE: "1",
    };
    delete this.env["DBUS_SESSION_BUS_ADDRESS"];
  }

  /** Starts the host through a new WebDriver session and waits until its set-up has finished. */
  async start(): Promise<Browser> {
    // A server left by another suite on a shared machine: wait for it to go.
    const deadline = Date.now() + 300_000;
    while (await backendPortTaken()) {
      if (Date.now() > deadline)
        throw new Error("127.0.0.1:8001 reste occupé par un autre programme");
      await new Promise((r) => setTimeout(r, 500));
    }
    const starts = this.startupLog().split(
      "Statut korvel:init-standalone",
    ).length;
    const port = await freePort();
    this.driver = spawn("WebKitWebDriver", [`--port=${port}`], {
      env: this.env,
      stdio: "ignore",
    });
    this.browser = await remote({
      hostname: "127.0.0.1",
      port,
      path: "/",
      logLevel: "error",
      connectionRetryCount: 20,
      // WebKitGTK's own capability, which the client's types do not list.
      capabilities: {
        "webkitgtk:browserOptions": { binary: HOST, args: ["--automation"] },
      } as Record<string, unknown>,
    });
    await until(
      "fin de la mise en place de l’hôte",
      () =>
        this.startupLog().split("Statut korvel:init-standalone").length >
        starts,
    );
    if (this.startupLog().includes("est déjà occupé par un autre programme")) {
      throw new Error(
        "127.0.0.1:8001 a été pris par un autre programme pendant le démarrage de l'hôte",
      );
    }
    return this.browser;
  }

  /** The start-up log of this data area's host (every start appends to it). */
  startupLog(): string {
    const file = join(this.root, "tmp", "korvel_standalone.log");
    return existsSync(file) ? readFileSync(file, "utf8") : "";
  }

  /** The running host of this data area, found by its executable and its data folder. */
  hostPid(): number | undefined {
    for (const entry of readdirSync("/proc")) {
      if (!/^\d+$/.test(entry)) continue;
      try {
        const command = readFileSync(`/proc/${entry}/cmdline`, "utf8").split(
          "\0",
        );
        const environ = readFileSync(`/proc/${entry}/environ`, "utf8").split(
          "\0",
        );
        if (
          command[0] === HOST &&
          environ.includes(`XDG_DATA_HOME=${this.env["XDG_DATA_HOME"]}`)
        )
          return Number(entry);
      } catch {
        /* a process that ended meanwhile */
      }
    }
    return undefined;
  }

  /** Stops the local server by the PID the host records for it. */
  async stopServer(): Promise<void> {
    const { pid } = JSON.parse(
      readFileSync(join(this.area, "php_server.pid"), "utf8"),
    ) as { pid: number };
    process.kill(-pid, "SIGKILL");
    await until(
      "arrêt du serveur local",
      () =>
        !existsSync(`/proc/${pid}/cmdline`) ||
        readFileSync(`/proc/${pid}/cmdline`).length === 0,
    );
  }

  /** kill -9 of the host: no exit handler, no chance to flush anything. */
  async killHost(): Promise<void> {
    const pid = this.hostPid();
    if (!pid) throw new Error("l'hôte ne tourne pas");
    process.kill(pid, "SIGKILL");
    await until("fin de l'hôte", () => !this.hostPid());
    await this.endSession();
  }

  /** Ends the WebDriver session (which closes the host) and its driver. */
  async endSession(): Promise<void> {
    await this.browser?.deleteSession().catch(() => undefined);
    this.browser = undefined;
    this.driver?.kill("SIGKILL");
    this.driver = undefined;
    const pid = this.hostPid();
    if (pid) process.kill(pid, "SIGTERM");
    await until("fin de l'hôte", () => !this.hostPid(), 30_000);
  }

  /** One SQL query on this data area's database, each row as an array of values. */
  query(sql: string): unknown[][] {
    const script =
      "import json,sqlite3,sys; print(json.dumps(sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchall()))";
    return JSON.parse(
      execFileSync(
        "python3",
        ["-c", script, join(this.area, "database.sqlite"), sql],
        { encoding: "utf8" },
      ),
    );
  }

  /** What the window showed, kept beside the test run for a failed test. */
  async keepScreenshot(name: string): Promise<void> {
    const file = join(
      process.env["TMPDIR"] ?? tmpdir(),
      `korvel-desktop-${name.replace(/[^\w-]+/g, "_")}.png`,
    );
    await this.browser?.saveScreenshot(file).then(
      () => console.info(`Capture : ${file}`),
      () => undefined,
    );
  }

  async cleanup(): Promise<void> {
    await this.endSession().catch(() => undefined);
    // The webview's helpers of a killed host may still be writing their caches for a while:
    // a folder left in the temporary area must not fail the tests that passed.
    try {
      rmSync(this.root, {
        recursive: true,
        force: true,
        maxRetries: 20,
        retryDelay: 250,
      });
    } catch (error) {
      console.warn(`Dossier temporaire laissé en place : ${this.root} (${String(error)})`);
    }
  }
}
