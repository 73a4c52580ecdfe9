import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, afterEach, describe, expect, it } from "vitest";
import { createProduct, ownerSession, stockOf } from "./support/api";
import { DesktopRun } from "./support/desktop";
import {
  openPointOfSale,
  posRow,
  scanBarcode,
  signInAsOwner,
  toastWith,
  validateSale,
} from "./support/ui";

describe("première ouverture sur une zone de données vide", () => {
  const run = new DesktopRun();
  afterEach(async ({ task }) => {
    if (task.result?.state === "fail") await run.keepScreenshot(task.name);
  });
  afterAll(() => run.cleanup());

  it("connexion, vente au clic et au scanner, facture, puis PDF A4 dans le dossier de téléchargement", async () => {
    const browser = await run.start();
    const headers = await ownerSession();
    await createProduct(headers, {
      nom: "Savon de Marseille",
      reference: "SAV-MAR",
      quantite: 10,
      prix_vente: 400,
    });
    await createProduct(headers, {
      nom: "Huile d'arachide 1L",
      reference: "HUI-1L",
      quantite: 10,
      prix_vente: 1500,
    });

    await signInAsOwner(browser);
    await openPointOfSale(browser, "Savon de Marseille");
    await posRow(browser, "Savon de Marseille").click();
    await toastWith(browser, "Savon de Marseille ajouté au panier");
    await scanBarcode(browser, "HUI-1L");
    await toastWith(browser, "Scanné : Huile d'arachide 1L");
    await expect(browser.$(".kv-cart-count").getText()).resolves.toBe("2");

    await validateSale(browser);
    await browser
      .$(".kv-confirm*=Vente Réussie")
      .waitForDisplayed({ timeout: 30_000 });
    await browser.$(".kv-confirm").$("button=Facture").click();
    await browser.waitUntil(
      async () => /#\/clients\/facture\/\d+$/.test(await browser.getUrl()),
      { timeout: 30_000 },
    );
    await browser.$("button=Facture A4 Standard").click();
    const a4 = browser.$('[data-testid="invoice-a4"]');
    await a4.waitForDisplayed({ timeout: 30_000 });
    const number = (await a4.getText()).match(/FAC-\d{4}-\d{5}/)?.[0];
    expect(number).toBeTruthy();
    await expect(a4.getText()).resolves.toContain("Huile d'arachide 1L");

    await browser.$("button*=PDF Officiel").click();
    const pdf = join(run.downloads, `Facture_${number}.pdf`);
    await browser.waitUntil(
      () =>
        existsSync(pdf) &&
        readFileSync(pdf).subarray(0, 5).toString() === "%PDF-",
      {
        timeout: 60_000,
        timeoutMsg: `${pdf} téléchargé`,
      },
    );
    expect(await stockOf(headers, "SAV-MAR")).toBe(9);
    expect(await stockOf(headers, "HUI-1L")).toBe(9);
  });
});
