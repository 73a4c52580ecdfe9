import { describe, expect, it } from 'vitest';
import { csvText } from './csv-cell';

describe('CSV text cell', () => {
  it.each([
    ['=HYPERLINK("http://x";"clic")', '"\'=HYPERLINK(""http://x"";""clic"")"'],
    ['+33 6 00', '"\'+33 6 00"'],
    ['-2+3', '"\'-2+3"'],
    ['@SUM(A1)', '"\'@SUM(A1)"'],
    ['\t=1+1', '"\'\t=1+1"'],
    ['\r=1+1', '"\'\r=1+1"'],
  ])('neutralises %j', (text, cell) => {
    expect(csvText(text)).toBe(cell);
  });

  it.each([
    ['Câble "HDMI" 2m', '"Câble ""HDMI"" 2m"'],
    ['Riz = 5 kg', '"Riz = 5 kg"'],
    ['', '""'],
  ])('keeps %j as it is', (text, cell) => {
    expect(csvText(text)).toBe(cell);
  });
});
