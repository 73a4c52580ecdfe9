import type { Browser } from "webdriverio";
import { afterAll, afterEach, describe, expect, it } from "vitest";
import {
  createProduct,
  ownerSession,
  salesWithOfflineId,
  stockOf,
} from "./support/api";
import { DesktopRun } from "./support/desktop";
import {
  openPointOfSale,
  posRow,
  queuedSales,
  signInAsOwner,
  toastWith,
  validateSale,
} from "./support/ui";

const OFFLINE_SALES =
  "SELECT offline_id FROM ventes WHERE offline_id IS NOT NULL ORDER BY id";

describe("rien n'est perdu : vente hors ligne, hôte tué, redémarrage", () => {
  const run = new DesktopRun();
  afterEach(async ({ task }) => {
    if (task.result?.state === "fail") await run.keepScreenshot(task.name);
  });
  afterAll(() => run.cleanup());
  let browser: Browser;
  let headers: Record<string, string>;

  /** Starts the host again on the same data area; the session kept in the webview is reused. */
  async function restart(): Promise<void> {
    browser = await run.start();
    if (await browser.$("#email").isDisplayed()) await signInAsOwner(browser);
    headers = await ownerSession();
  }

  async function sellOneOffline(): Promise<void> {
    await openPointOfSale(browser, "Savon de Marseille");
    await run.stopServer();
    await posRow(browser, "Savon de Marseille").click();
    await validateSale(browser);
  }

  /** The start-up synchronisation has emptied the queue: nothing pending in the window. */
  async function syncedAtStart(): Promise<void> {
    await openPointOfSale(browser);
    await browser.waitUntil(
      async () =>
        (await queuedSales(browser)).length === 0 &&
        !(await browser.$(".kv-sync").isExisting()),
      {
        timeout: 60_000,
        timeoutMsg: "file hors ligne vidée au démarrage",
      },
    );
  }

  it("la vente hors ligne confirmée est enregistrée une seule fois par la synchronisation du démarrage", async () => {
    browser = await run.start();
    headers = await ownerSession();
    await createProduct(headers, {
      nom: "Savon de Marseille",
      reference: "SAV-MAR",
      quantite: 10,
      prix_vente: 400,
    });
    await signInAsOwner(browser);

    await sellOneOffline();
    await toastWith(browser, "Vente enregistrée en local (mode hors-ligne)");
    await browser
      .$(".kv-sync*=1 élément(s) à synchroniser")
      .waitForDisplayed({ timeout: 30_000 });
    const [queued] = await queuedSales(browser);
    const offlineId = String(queued?.["offline_id"]);
    expect(offlineId).toMatch(/^off_/);

    await run.killHost();
    await restart();
    await syncedAtStart();
    expect(run.query(OFFLINE_SALES)).toEqual([[offlineId]]);
    expect(await salesWithOfflineId(headers, offlineId)).toBe(1);
    expect(await stockOf(headers, "SAV-MAR")).toBe(9);
  });

  it("tuer l'hôte juste après l'appui sur Valider ne perd ni ne double la vente", async () => {
    const before = run.query(OFFLINE_SALES).length;
    await sellOneOffline();
    await run.killHost();

    await restart();
    await syncedAtStart();
    const recorded = run.query(OFFLINE_SALES).length - before;
    // The kill may land before the interface queued the sale (the cashier then saw no
    // confirmation): at most once, and the stock follows what was recorded.
    expect(recorded).toBeLessThanOrEqual(1);
    console.info(
      `Vente interrompue par le kill : ${recorded ? "enregistrée une fois" : "jamais mise en file"}`,
    );
    expect(await stockOf(headers, "SAV-MAR")).toBe(9 - recorded);
  });
});
