import { Page } from '@playwright/test';

/**
 * A barcode scanner's burst: every character then Enter, key presses a few milliseconds apart at
 * most. Dispatched from inside the page in one go, so a loaded test machine cannot stretch the
 * gaps beyond the scan thresholds the way separate driver round trips can.
 */
export async function scanBarcode(page: Page, code: string): Promise<void> {
  await page.evaluate((keys) => {
    const target = document.activeElement ?? document.body;
    for (const key of keys) {
      target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    }
  }, [...code, 'Enter']);
}
