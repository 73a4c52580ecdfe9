import { describe, expect, it } from 'vitest';
import { LOGO_MAX_BYTES, checkLogoFile, fitWithin } from './logo';

describe('logo upload', () => {
  it('accepts an image of exactly 2 MiB and refuses one byte more or another type', () => {
    expect(checkLogoFile({ type: 'image/png', size: LOGO_MAX_BYTES })).toEqual({ ok: true });
    expect(checkLogoFile({ type: 'image/png', size: LOGO_MAX_BYTES + 1 })).toMatchObject({ ok: false, title: 'Fichier Trop Volumineux' });
    expect(checkLogoFile({ type: 'application/pdf', size: 10 })).toMatchObject({ ok: false, title: 'Format Invalide' });
  });

  it('shrinks to 512 px on the longer side, keeping proportions, never enlarging', () => {
    expect(fitWithin(2048, 1024)).toEqual({ width: 512, height: 256 });
    expect(fitWithin(300, 1200)).toEqual({ width: 128, height: 512 });
    expect(fitWithin(200, 100)).toEqual({ width: 200, height: 100 });
  });
});
