import { describe, expect, it } from 'vitest';
import { defaultReminder, whatsappLink, whatsappNumber } from './reminder';

describe('WhatsApp reminder', () => {
  it.each([
    ['76 12 34 56', '223', '22376123456'],
    ['+223 76 12 34 56', '223', '22376123456'],
    ['0022376123456', '223', '22376123456'],
    ['77 123 45 67', '221', '221771234567'],
    ['  ', '223', null],
  ])('%s with code %s gives %s', (phone, code, expected) => {
    expect(whatsappNumber(phone, code)).toBe(expected);
  });

  it('writes the default text with French grouping and encodes it in the link', () => {
    const text = defaultReminder('Awa', 1250000, '');
    expect(text).toContain('solde débiteur total en cours de *1\u202f250\u202f000 FCFA* auprès de *Notre Boutique*.');
    expect(text.split('\n')).toEqual([
      'Bonjour M/Mme Awa,',
      '',
      expect.stringContaining('Sauf erreur'),
      '',
      'Merci de bien vouloir passer régulariser ce montant à votre convenance.',
      '',
      'Cordialement,',
      '*Notre Boutique*',
    ]);
    expect(whatsappLink('22376123456', 'a b&c\n')).toBe('https://wa.me/22376123456?text=a%20b%26c%0A');
  });
});
