import { Key, type Browser } from "webdriverio";
import { OWNER } from "./api";

const WAIT = { timeout: 30_000 };

/** Signs the owner in from the login screen; with several boutiques, opens the first one. */
export async function signInAsOwner(browser: Browser): Promise<void> {
  await browser.$("#email").waitForDisplayed(WAIT);
  await browser.$("#email").setValue(OWNER.email);
  await browser.$("#password").setValue(OWNER.password);
  await browser.$("button=Se connecter").click();
  await browser.waitUntil(async () => {
    if (await browser.$(".kv-titlebar").isDisplayed()) return true;
    // The boutique cards are drawn again once the list arrives: click the one that stays.
    await browser
      .$(".kv-portal-card")
      .click()
      .catch(() => undefined);
    return false;
  }, WAIT);
}

/**
 * Opens the point of sale; given a product, also waits for its row, since the header shows
 * before the list has come from the server on a slow machine.
 */
export async function openPointOfSale(
  browser: Browser,
  product?: string,
): Promise<void> {
  await browser.url("korvel://app/index.html#/vente/create");
  await browser.$(".kv-pos-header").waitForDisplayed(WAIT);
  if (product) await posRow(browser, product).waitForDisplayed(WAIT);
}

/** A product's cell in the point of sale's list: WebKit's driver does not click table rows. */
export const posRow = (browser: Browser, name: string) =>
  browser.$(`.kv-pos-row*=${name}`).$("td");

/**
 * A barcode scanner's burst: every character then Enter, dispatched from inside the page in one
 * go so driver round trips cannot stretch the gaps beyond the scan thresholds.
 */
export async function scanBarcode(
  browser: Browser,
  code: string,
): Promise<void> {
  await browser.$(".kv-pos-header h1").click();
  await browser.execute(
    (keys: string[]) => {
      const target = document.activeElement ?? document.body;
      for (const key of keys)
        target.dispatchEvent(
          new KeyboardEvent("keydown", {
            key,
            bubbles: true,
            cancelable: true,
          }),
        );
    },
    [...code, "Enter"],
  );
}

/** Opens the payment panel (F3) and validates the sale. */
export async function validateSale(browser: Browser): Promise<void> {
  await browser.keys([Key.F3]);
  const validate = browser.$("button*=Valider la Transaction");
  // The panel slides in: a click during the slide can land beside the button.
  await validate.waitForStable(WAIT);
  await validate.click();
}

export async function toastWith(browser: Browser, text: string): Promise<void> {
  await browser.$(`.toast-message*=${text}`).waitForDisplayed(WAIT);
}

/** Texts of the toasts shown now. */
export async function toastTexts(browser: Browser): Promise<string[]> {
  return browser.execute(() =>
    [...document.querySelectorAll(".toast-container .ngx-toastr")].map(
      (t) => t.textContent ?? "",
    ),
  );
}

/**
 * Calls a bridge command from the page: its result, the French error it was refused with, or
 * null when no answer came. The answer is kept in the page and read back: under
 * WebKit's driver a refused call's rejection reaches the page only after minutes (the driver
 * then reports it as a script error even when the page handles it), where Chromium answers at
 * once.
 */
export async function invoke(
  browser: Browser,
  command: string,
  args?: Record<string, unknown>,
): Promise<{ ok?: unknown; error?: string } | null> {
  type Answer = { ok?: unknown; error?: string };
  const slot = `korvelTest${Date.now()}${Math.random().toString(36).slice(2)}`;
  await browser.execute(
    (name: string, a: Record<string, unknown> | undefined, key: string) => {
      const page = window as unknown as Record<string, unknown> & {
        korvelHost: { invoke(c: string, a?: unknown): Promise<unknown> };
      };
      // Called once the driver's script has returned, so a refusal is not reported as its error.
      setTimeout(() =>
        page.korvelHost.invoke(name, a).then(
          (ok) => (page[key] = { ok }),
          (e: Error) => (page[key] = { error: e.message }),
        ),
      );
    },
    command,
    args,
    slot,
  );
  let answer: Answer | null = null;
  await browser
    .waitUntil(async () => {
      answer = await browser.execute(
        (key: string) =>
          ((window as unknown as Record<string, unknown>)[key] as Answer) ??
          null,
        slot,
      );
      return answer !== null;
    }, WAIT)
    .catch(() => undefined);
  return answer;
}

/** Pending offline sales of the webview's offline store. */
export async function queuedSales(
  browser: Browser,
): Promise<Array<Record<string, unknown>>> {
  // The driver waits for the returned promise.
  return (await browser.execute(
    () =>
      new Promise<Array<Record<string, unknown>>>((resolve, reject) => {
        const open = indexedDB.open("korvel_pos_offline");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const all = open.result
            .transaction("ventes_queue")
            .objectStore("ventes_queue")
            .getAll();
          all.onsuccess = () => resolve(all.result);
          all.onerror = () => reject(all.error);
        };
      }),
  )) as unknown as Array<Record<string, unknown>>;
}
