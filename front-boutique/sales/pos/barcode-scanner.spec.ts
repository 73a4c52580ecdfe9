import { describe, expect, it } from 'vitest';
import { ScanDetector } from './barcode-scanner';

/** Feeds keys at the given gaps (ms) and returns the codes read. */
function run(keys: Array<[string, number]>, focusInField = false): string[] {
  const detector = new ScanDetector();
  let now = 1_000;
  const codes: string[] = [];
  for (const [key, gap] of keys) {
    now += gap;
    const step = detector.feed(key, now, focusInField);
    if (step.code !== undefined) codes.push(step.code);
  }
  return codes;
}

const burst = (text: string, gap: number): Array<[string, number]> => [...text].map((c) => [c, gap] as [string, number]);

describe('ScanDetector', () => {
  it('reads a fast burst ended by Enter and asks to swallow that Enter', () => {
    const detector = new ScanDetector();
    let step = detector.feed('4', 0, false);
    for (const [i, c] of [...'006'].entries()) step = detector.feed(c, 10 * (i + 1), false);
    step = detector.feed('Enter', 50, false);
    expect(step).toEqual({ code: '4006', preventDefault: true });
  });

  it('drops characters followed by a pause longer than 120 ms', () => {
    expect(run([...burst('ABC', 20), ['Enter', 150]])).toEqual([]);
    expect(run([...burst('OLD', 20), ...burst('NEW1', 130).slice(0, 1), ...burst('EW1', 20), ['Enter', 20]])).toEqual(['NEW1']);
  });

  it('ignores Enter after fewer than 2 characters', () => {
    expect(
      run([
        ['7', 10],
        ['Enter', 10],
      ]),
    ).toEqual([]);
  });

  it('never takes typing in a text field as a scan, even a fast one', () => {
    expect(run([...burst('REF-001', 15), ['Enter', 15]], true)).toEqual([]);
  });

  it('accepts slow human typing outside fields only while gaps stay within 120 ms', () => {
    expect(run([...burst('AB', 100), ['Enter', 100]])).toEqual(['AB']);
  });
});
