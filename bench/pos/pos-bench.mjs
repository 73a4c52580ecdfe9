// Measures the point of sale against a generated catalogue; see run.sh.
import { chromium } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const COUNT = Number(process.argv[2] ?? 10000);
const ROUNDS = 40;
/** Targets: first row, then median and p95 of a keystroke or a scan until it is on screen. */
const OPEN_TARGET_MS = 1000;
const MEDIAN_TARGET_MS = 16;
const P95_TARGET_MS = 33;
const DIST = 'dist/front-boutique/browser';
const ORIGIN = 'http://kv-bench.local';
const API = 'http://127.0.0.1:8001/api';
const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
};

const categories = ['Épicerie', 'Hygiène', 'Boissons', 'Quincaillerie', 'Papeterie'];
const produits = Array.from({ length: COUNT }, (_, i) => {
  const id = i + 1;
  const prix = 100 + (id % 97) * 25;
  return {
    id,
    nom: `Article ${String(id).padStart(5, '0')} ${categories[id % 5]}`,
    reference: `REF-${String(id).padStart(5, '0')}`,
    code_barre: `61${String(id).padStart(11, '0')}`,
    image: null,
    categorie_id: (id % 5) + 1,
    categorie: { id: (id % 5) + 1, nom: categories[id % 5] },
    prix_vente: prix,
    prix_detail: prix,
    prix_master: prix - 10,
    prix_achat: prix - 40,
    quantite: 50,
    boutique_id: 1,
    stock: { id, produit_id: id, boutique_id: 1, quantite: 50, prix_vente: prix, prix_achat: prix - 40 },
  };
});
const produitsJson = JSON.stringify(produits);

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
};
const p95 = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil(s.length * 0.95) - 1)];
};
const ms = (x) => `${x.toFixed(1)} ms`;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
});
try {
  const context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
  // The built interface, served from its folder.
  await context.route(`${ORIGIN}/**`, async (route) => {
    const path = normalize(new URL(route.request().url()).pathname).replace(/^\/+/, '') || 'index.html';
    try {
      const body = await readFile(join(DIST, path));
      await route.fulfill({ body, contentType: TYPES[extname(path)] ?? 'application/octet-stream' });
    } catch {
      await route.fulfill({ status: 404, body: '' });
    }
  });
  // The backend's replies for a signed-in manager of boutique 1.
  const cors = { 'access-control-allow-origin': ORIGIN, 'access-control-allow-headers': '*', 'access-control-allow-methods': '*' };
  await context.route(`${API}/**`, async (route) => {
    const request = route.request();
    if (request.method() === 'OPTIONS') return route.fulfill({ status: 204, headers: cors });
    const path = new URL(request.url()).pathname.replace('/api', '');
    let body = '[]';
    if (path === '/produits') body = produitsJson;
    else if (path === '/user/check-status') body = JSON.stringify({ is_active: true, boutique_active: true, permissions: {} });
    else if (path.startsWith('/boutiques/'))
      body = JSON.stringify({ id: 1, nom: 'Banc d’essai', nature: { id: 1, name: 'Commerce Général', slug: 'default', config: {} } });
    else if (path.startsWith('/user/')) body = JSON.stringify({ id: 3, name: 'Caisse', email: 'caisse@korvel.local', permissions: {} });
    return route.fulfill({ status: 200, headers: cors, contentType: 'application/json', body });
  });
  await context.addInitScript(() => {
    if (localStorage.getItem('access_token')) return;
    localStorage.setItem('access_token', 'bench');
    localStorage.setItem('user_id', '3');
    localStorage.setItem('user_role', 'gestionnaire');
    localStorage.setItem('boutique_id', '1');
    localStorage.setItem('boutique_nom', 'Banc d’essai');
  });

  const page = await context.newPage();
  await page.goto(`${ORIGIN}/index.html#/accueil`);
  await page.locator('.kv-titlebar').waitFor();
  const openStart = Date.now();
  await page.goto(`${ORIGIN}/index.html#/vente/create`);
  await page.locator('.kv-pos-row').first().waitFor({ timeout: 120_000 });
  const openMs = Date.now() - openStart;

  // Times, inside the page, from the key's keydown to the moment the page's DOM shows the change
  // (the interface updates inside a frame callback, so that frame paints it). The watch is armed
  // before the key, so the driver's round trips are not counted.
  await page.evaluate(() => {
    // The changes awaited: the first row of the table differs, the cart has more lines.
    const changes = {
      row: (previous) => document.querySelector('.kv-pos-row')?.textContent !== previous,
      lines: (count) => document.querySelectorAll('.kv-line').length > count,
    };
    const bench = (window.__kvBench = { armed: null, result: null, changes });
    window.addEventListener(
      'keydown',
      (event) => {
        const armed = bench.armed;
        if (!armed || event.key !== armed.key) return;
        bench.armed = null;
        const start = performance.now();
        bench.result = new Promise((resolve) => {
          const end = (value) => {
            observer.disconnect();
            clearTimeout(timer);
            resolve(value);
          };
          const observer = new MutationObserver(() => armed.test() && end(performance.now() - start));
          observer.observe(document.body, { childList: true, subtree: true, characterData: true });
          const timer = setTimeout(() => end(Number.NaN), 5000);
        });
      },
      true,
    );
  });
  /** Arms the watch for `key`: the change named `change`, measured from `arg` (what is shown now). */
  const arm = (key, change, arg) =>
    page.evaluate(
      ([k, c, a]) => {
        const bench = window.__kvBench;
        bench.armed = { key: k, test: () => bench.changes[c](a) };
        bench.result = null;
      },
      [key, change, arg],
    );
  const measured = () => page.evaluate(() => window.__kvBench.result ?? Number.NaN);
  const firstRow = () => page.evaluate(() => document.querySelector('.kv-pos-row')?.textContent ?? '');

  // Search: every keystroke filters the whole catalogue and changes the rows shown.
  const search = page.locator('#posSearchInput');
  await search.click();
  const keystroke = [];
  const words = ['731', '4529', '88', '1937', '605', '2214', '97', '5083', '346'];
  for (let round = 0; keystroke.length < ROUNDS; round++) {
    await search.fill('');
    await page.waitForTimeout(100);
    for (const ch of words[round % words.length]) {
      if (keystroke.length >= ROUNDS) break;
      await arm(ch, 'row', await firstRow());
      await page.keyboard.press(ch);
      const elapsed = await measured();
      if (!Number.isNaN(elapsed)) keystroke.push(elapsed);
    }
  }
  await search.fill('');
  await page.locator('.kv-pos-header h1').click();

  // Scanner: a burst of characters then Enter, with the cart panel open.
  await page.keyboard.press('F3');
  await page.locator('.kv-cart').waitFor();
  const scan = [];
  for (let i = 0; i < ROUNDS; i++) {
    const code = `REF-${String(1 + ((i * 397) % COUNT)).padStart(5, '0')}`;
    await arm('Enter', 'lines', await page.locator('.kv-line').count());
    await page.keyboard.type(code, { delay: 5 });
    await page.keyboard.press('Enter');
    // A burst slowed past the scanner's gap by a busy machine reads as typing: only that round is lost.
    const elapsed = await measured();
    if (!Number.isNaN(elapsed)) scan.push(elapsed);
  }
  const lines = await page.locator('.kv-line').count();

  console.log(`Point de vente, ${COUNT.toLocaleString('fr-FR')} produits (Chromium ${browser.version()}):`);
  console.log(`  ouverture de l'écran jusqu'à la première ligne : ${openMs} ms`);
  console.log(
    `  frappe dans la recherche -> tableau à jour  : médiane ${ms(median(keystroke))}, p95 ${ms(p95(keystroke))} (${keystroke.length} frappes)`,
  );
  console.log(
    `  Entrée du scanner -> ligne du panier affichée : médiane ${ms(median(scan))}, p95 ${ms(p95(scan))} (${scan.length} scans, ${lines} lignes au panier)`,
  );
  const articles = `${COUNT.toLocaleString('fr-FR')} produits`;
  const cible = (measure, value, target) =>
    console.log(`CIBLE | ${measure} | ${value.toFixed(1)} ms | ${target} ms | ${(value / target).toFixed(2)}×`);
  cible(`Point de vente, ${articles} : ouverture jusqu'à la première ligne`, openMs, OPEN_TARGET_MS);
  cible(`Point de vente, ${articles} : frappe dans la recherche → tableau à jour, médiane`, median(keystroke), MEDIAN_TARGET_MS);
  cible(`Point de vente, ${articles} : frappe dans la recherche → tableau à jour, p95`, p95(keystroke), P95_TARGET_MS);
  cible(`Point de vente, ${articles} : Entrée du scanner → ligne du panier affichée, médiane`, median(scan), MEDIAN_TARGET_MS);
  cible(`Point de vente, ${articles} : Entrée du scanner → ligne du panier affichée, p95`, p95(scan), P95_TARGET_MS);
} finally {
  await browser.close();
}
