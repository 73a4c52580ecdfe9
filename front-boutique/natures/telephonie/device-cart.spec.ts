import { DeviceCart, imeiProblem, sentLines } from './device-cart';

const phone = (id: number, stock: number, prix_detail = 0) => ({ id, nom: `Phone ${id}`, prix_detail, stock: { quantite: stock, prix_vente: 150000 } });

describe('device cart', () => {
  it('adds one IMEI entry per unit up to the stock, then refuses', () => {
    const cart = new DeviceCart();
    const p = phone(1, 2);
    expect([cart.add(p), cart.add(p), cart.add(p)]).toEqual(['added', 'incremented', 'insufficient']);
    const [line] = cart.lines();
    expect(line).toMatchObject({ quantite: 2, imeis: ['', ''], prix: 150000 });
    expect(cart.total).toBe(300000);
    expect(cart.add(phone(2, 0))).toBe('out-of-stock');
  });

  it('drops the IMEIs with their line', () => {
    const cart = new DeviceCart();
    const p = phone(1, 2);
    cart.add(p);
    cart.setImei(p, 0, '111');
    cart.delete(p);
    cart.add(p);
    expect(cart.lines()[0].imeis).toEqual(['']);
  });

  it.each([
    [['111', '   '], 'Veuillez renseigner tous les IMEIs pour Phone 1'],
    [['111', ' 111 '], "L'IMEI 111 est saisi deux fois dans cette vente."],
    [['111', '222'], null],
  ])('IMEIs %j: %s', (imeis, problem) => {
    const cart = new DeviceCart();
    const p = phone(1, 5);
    cart.add(p);
    cart.add(p);
    imeis.forEach((imei, unit) => cart.setImei(p, unit, imei));
    expect(imeiProblem(cart.lines())).toBe(problem);
  });

  it('refuses an IMEI typed for two models of the same sale, and sends them trimmed', () => {
    const cart = new DeviceCart();
    const [a, b] = [phone(1, 1), phone(2, 1)];
    cart.add(a);
    cart.add(b);
    cart.setImei(a, 0, ' 356 ');
    cart.setImei(b, 0, '356');
    expect(imeiProblem(cart.lines())).toBe("L'IMEI 356 est saisi deux fois dans cette vente.");
    expect(sentLines(cart.lines())[0].imeis).toEqual(['356']);
  });
});
