/** Longest pause between two characters of one scan. */
export const SCAN_MAX_GAP_MS = 120;
/** Inside a text field only characters faster than this continue a scan already started. */
export const SCAN_FIELD_GAP_MS = 60;

export interface ScanStep {
  /** The code read, when this key ended a burst. */
  code?: string;
  /** Enter that ended a burst must not submit anything. */
  preventDefault: boolean;
}

/**
 * Tells a barcode scanner (a keyboard that types very fast and ends with Enter) from a person
 * typing, by timing alone.
 */
export class ScanDetector {
  private buffer = '';
  private lastKeyAt = Number.NEGATIVE_INFINITY;

  feed(key: string, now: number, focusInField: boolean): ScanStep {
    const gap = now - this.lastKeyAt;
    this.lastKeyAt = now;
    if (gap > SCAN_MAX_GAP_MS && this.buffer) this.buffer = '';
    if (key === 'Enter') {
      if (this.buffer.length < 2) return { preventDefault: false };
      const code = this.buffer.trim();
      this.buffer = '';
      return { code, preventDefault: true };
    }
    if (key.length === 1 && (!focusInField || (gap < SCAN_FIELD_GAP_MS && this.buffer))) this.buffer += key;
    return { preventDefault: false };
  }
}
