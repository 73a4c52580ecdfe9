import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import type { Browser } from "webdriverio";
import { DesktopRun } from "./support/desktop";
import {
  invoke,
  openPointOfSale,
  signInAsOwner,
  toastTexts,
} from "./support/ui";

describe("la fenêtre : adresses, rechargement et pont", () => {
  const run = new DesktopRun();
  let browser: Browser;
  beforeAll(async () => {
    browser = await run.start();
  });
  afterEach(async ({ task }) => {
    if (task.result?.state === "fail") await run.keepScreenshot(task.name);
  });
  afterAll(() => run.cleanup());

  const serviceLog = () =>
    readFileSync(
      join(
        run.root,
        "state",
        "com.korvel.standalone",
        "logs",
        "korvel-vezav.log",
      ),
      "utf8",
    );

  it("sans réglage de mise à jour, le démarrage n'affiche aucune erreur", async () => {
    await browser.$("#email").waitForDisplayed({ timeout: 30_000 });
    await browser.pause(2000); // the update check runs in the background at start
    expect(await toastTexts(browser)).toEqual([]);
    expect(serviceLog()).toContain("Mises à jour désactivées");
  });

  // A command off the list is refused with its French text in the host's own window tests
  // (tests/integration/test_page_bridge.py): under WebKit's driver, a page whose bridge call is
  // refused stalls the driver's next script for minutes, so it is not called here.
  it("les commandes du pont utilisées par l’interface répondent", async () => {
    expect(await invoke(browser, "plugin:app|version")).toEqual({
      ok: "4.4.0",
    });
    expect(await invoke(browser, "plugin:updater|check")).toEqual({ ok: null });
    expect(await invoke(browser, "plugin:window|is_maximized")).toEqual({
      ok: false,
    });
    const size = (await invoke(browser, "plugin:window|inner_size"))?.ok as {
      width: number;
      height: number;
    };
    expect(size.width).toBeGreaterThan(0);
    // Minimising is left out: without a window manager it unmaps the window for good.
    for (const command of [
      "plugin:window|maximize",
      "plugin:window|unmaximize",
    ]) {
      expect(await invoke(browser, command), command).toEqual({ ok: null });
    }
    expect(await invoke(browser, "plugin:app|name")).toEqual({
      ok: "Korvel Vezav",
    });
  });

  it("une adresse imbriquée est servie par la table des fichiers, rechargée sur place, et rien hors de l'origine", async () => {
    await signInAsOwner(browser);
    // A path the table does not hold is answered with index.html.
    const sameAsIndex = await browser.execute(() =>
      Promise.all([fetch("/ventes/historique"), fetch("/index.html")])
        .then(([a, b]) => Promise.all([a.text(), b.text()]))
        .then(([a, b]) => a === b),
    );
    expect(sameAsIndex).toBe(true);

    await openPointOfSale(browser);
    await browser.refresh();
    await browser.$(".kv-pos-header").waitForDisplayed({ timeout: 30_000 });
    expect(await browser.getUrl()).toMatch(
      /^korvel:\/\/app\/(index\.html)?#\/vente\/create$/,
    );

    const before = await browser.getUrl();
    await browser.execute(() => {
      location.href = "http://127.0.0.1:8001/api/login";
    });
    await browser.pause(1000);
    expect(await browser.getUrl()).toBe(before);
    expect(serviceLog()).toContain(
      "Navigation refusée hors de l'application : http://127.0.0.1:8001/api/login",
    );
  });
});
