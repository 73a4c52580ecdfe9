// Load of a day's rush on one backend:
//   node load.mjs <api url> <rush seconds> <saturation seconds> <results.json>
// Environment: KORVEL_BENCH_OWNERS="email,email" (their password and every
// cashier's: KORVEL_BENCH_PASSWORD). Each owner opens 5 boutiques with 4
// cashiers and 20 articles each, through the API. Then the 40 cashiers sell
// (2 requests in 3) and read the catalogue (1 in 3) at the same time:
// - rush: each cashier pauses 1 to 3 s between two requests (scanning,
//   counting change), about 20 requests/s offered: the latencies a cashier sees;
// - saturation: no pause, 40 requests always waiting: the most the server does.
// Each sale carries an offline id `charge-<cashier>-<n>` so that check.php can
// reconcile it with the database. KORVEL_BENCH_PIDS names the server's
// processes (their children count too): the CPU time they spend per answered
// request does not depend on what else the machine runs. Writes the figures
// and what was sold to <results.json>.
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';

const [base, rushArg, saturationArg, output] = process.argv.slice(2);
const rushSeconds = Number(rushArg);
const saturationSeconds = Number(saturationArg);
const owners = (process.env.KORVEL_BENCH_OWNERS ?? '').split(',').filter(Boolean);
const password = process.env.KORVEL_BENCH_PASSWORD ?? '';
if (!base || !(rushSeconds > 0) || !(saturationSeconds >= 0) || !output || owners.length === 0 || password === '') {
  console.error('Usage : KORVEL_BENCH_OWNERS=… KORVEL_BENCH_PASSWORD=… node load.mjs <url api> <secondes affluence> <secondes saturation> <résultats.json>');
  process.exit(2);
}
const BOUTIQUES_PER_OWNER = 5;
const CASHIERS_PER_BOUTIQUE = 4;
const ARTICLES_PER_BOUTIQUE = 20;
const INITIAL_STOCK = 1_000_000;
const TIMEOUT_MS = 30_000;
const PAUSE_MS = [1000, 3000];

async function call(method, path, { token, boutique, body } = {}) {
  const headers = { Accept: 'application/json' };
  if (token) headers.Authorization = `Bearer ${token}`;
  if (boutique) headers['X-Boutique-Id'] = String(boutique);
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  const started = performance.now();
  const reply = await fetch(base + path, {
    method,
    headers,
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(TIMEOUT_MS),
  });
  const text = await reply.text();
  return { status: reply.status, ms: performance.now() - started, json: text ? JSON.parse(text) : null };
}

async function must(method, path, options, expected = [200, 201]) {
  const reply = await call(method, path, options);
  if (!expected.includes(reply.status)) {
    throw new Error(`${method} ${path} : ${reply.status} ${JSON.stringify(reply.json).slice(0, 300)}`);
  }
  return reply.json;
}

const login = async (email) => (await must('POST', 'login', { body: { email, password } })).access_token;

// The shops, their cashiers and articles, as an owner sets them up.
async function setUp() {
  const cashiers = [];
  const boutiques = [];
  const initial = {};
  for (const [o, email] of owners.entries()) {
    const token = await login(email);
    const natures = await must('GET', 'natures', { token });
    const nature = Array.isArray(natures) ? natures.find((n) => n.slug === 'default') : undefined;
    if (!nature) throw new Error(`GET natures : pas de nature « default » dans ${JSON.stringify(natures).slice(0, 300)}`);
    for (let b = 1; b <= BOUTIQUES_PER_OWNER; b++) {
      const created = await must('POST', 'boutiques', { token, body: { nom: `Boutique ${o + 1}-${b}`, nature_id: nature.id } });
      const boutique = (created.boutique ?? created.data ?? created).id;
      boutiques.push(boutique);
      const articles = [];
      for (let a = 1; a <= ARTICLES_PER_BOUTIQUE; a++) {
        const reply = await must('POST', 'produits', {
          token,
          boutique,
          body: { nom: `Article ${a} (${o + 1}-${b})`, prix_vente: 500 + 25 * a, prix_achat: 300 + 20 * a, quantite: INITIAL_STOCK },
        });
        articles.push(reply.produit.id);
        initial[reply.produit.id] = INITIAL_STOCK;
      }
      for (let c = 1; c <= CASHIERS_PER_BOUTIQUE; c++) {
        const cashierEmail = `caisse${c}.b${boutique}.${email}`;
        await must('POST', 'register', {
          token,
          boutique,
          body: { name: `Caissier ${c}`, email: cashierEmail, password, role: 'vendeur', boutique_id: boutique },
        });
        cashiers.push({ email: cashierEmail, boutique, articles });
      }
    }
  }
  for (const cashier of cashiers) cashier.token = await login(cashier.email);
  return { cashiers, boutiques, initial };
}

const pick = (list) => list[Math.floor(Math.random() * list.length)];

function percentile(sorted, p) {
  if (sorted.length === 0) return 0;
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

const { cashiers, boutiques, initial } = await setUp();
const sent = {};
const accepted = {};
const unanswered = [];
const counters = cashiers.map(() => 0);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// CPU time (ms) of the server's processes and their descendants, from /proc
// (utime, stime, and the children already waited for: cutime, cstime).
const TICK_MS = 10;
const serverPids = (process.env.KORVEL_BENCH_PIDS ?? '').split(',').filter(Boolean).map(Number);
function serverCpuMs() {
  const stats = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const text = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(entry), { ppid: Number(fields[1]), ticks: fields.slice(11, 15).reduce((a, b) => a + Number(b), 0) });
    } catch {
      // The process ended meanwhile.
    }
  }
  const counted = new Set(serverPids.filter((pid) => stats.has(pid)));
  for (let grown = true; grown; ) {
    grown = false;
    for (const [pid, { ppid }] of stats) {
      if (!counted.has(pid) && counted.has(ppid)) {
        counted.add(pid);
        grown = true;
      }
    }
  }
  return [...counted].reduce((sum, pid) => sum + stats.get(pid).ticks * TICK_MS, 0);
}

async function cashierDay(cashier, index, deadline, pause, phase) {
  while (performance.now() < deadline) {
    if (pause) await sleep(PAUSE_MS[0] + Math.random() * (PAUSE_MS[1] - PAUSE_MS[0]));
    if (performance.now() >= deadline) break;
    if (Math.random() < 2 / 3) {
      const offlineId = `charge-${index}-${++counters[index]}`;
      const chosen = [...new Set([pick(cashier.articles), pick(cashier.articles), pick(cashier.articles)])]
        .slice(0, 1 + Math.floor(Math.random() * 3));
      const lines = chosen.map((id) => [id, 1 + Math.floor(Math.random() * 3)]);
      sent[offlineId] = lines;
      try {
        const reply = await call('POST', 'ventes', {
          token: cashier.token,
          boutique: cashier.boutique,
          body: {
            offline_id: offlineId,
            produits: lines.map(([id, quantite]) => ({ produits: { id }, quantite })),
            type_paiement: 'contant',
            moyen_paiement: 'especes',
            client_nom: 'ANONYME',
          },
        });
        phase.vente.push(reply.ms);
        if (reply.status === 201) accepted[offlineId] = lines;
        else phase.errors.push(`vente ${reply.status} ${reply.json?.message ?? ''}`);
      } catch (error) {
        unanswered.push(offlineId);
        phase.errors.push(`vente sans réponse : ${error.message}`);
      }
    } else {
      try {
        const reply = await call('GET', 'produits', { token: cashier.token, boutique: cashier.boutique });
        phase.catalogue.push(reply.ms);
        if (reply.status !== 200) phase.errors.push(`catalogue ${reply.status}`);
      } catch (error) {
        phase.errors.push(`catalogue sans réponse : ${error.message}`);
      }
    }
  }
}

const summary = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  return { count: sorted.length, p50: percentile(sorted, 50), p95: percentile(sorted, 95) };
};

async function run(label, seconds, pause) {
  const phase = { vente: [], catalogue: [], errors: [] };
  const cpuBefore = serverCpuMs();
  const started = performance.now();
  await Promise.all(cashiers.map((cashier, i) => cashierDay(cashier, i, started + seconds * 1000, pause, phase)));
  const elapsed = (performance.now() - started) / 1000;
  const answered = phase.vente.length + phase.catalogue.length;
  const stats = {
    seconds: elapsed,
    throughput: answered / elapsed,
    cpuPerRequest: serverPids.length > 0 && answered > 0 ? (serverCpuMs() - cpuBefore) / answered : null,
    vente: summary(phase.vente),
    catalogue: summary(phase.catalogue),
    errors: phase.errors.length,
  };
  console.log(`  ${label} : ${cashiers.length} caissiers, ${boutiques.length} boutiques, ${owners.length} propriétaires, ${elapsed.toFixed(1)} s`);
  console.log(`    débit : ${stats.throughput.toFixed(1)} requêtes/s (${answered} réponses)`);
  console.log(`    ventes : ${stats.vente.count}, p50 ${stats.vente.p50.toFixed(1)} ms, p95 ${stats.vente.p95.toFixed(1)} ms`);
  console.log(`    catalogue : ${stats.catalogue.count} lectures, p50 ${stats.catalogue.p50.toFixed(1)} ms, p95 ${stats.catalogue.p95.toFixed(1)} ms`);
  if (stats.cpuPerRequest !== null) console.log(`    temps processeur du serveur : ${stats.cpuPerRequest.toFixed(1)} ms par requête`);
  console.log(`    erreurs : ${stats.errors}`);
  const kinds = new Map();
  for (const error of phase.errors) kinds.set(error, (kinds.get(error) ?? 0) + 1);
  for (const [text, count] of [...kinds].slice(0, 10)) console.log(`      ${count} × ${text}`);
  return stats;
}

const stats = { affluence: await run('affluence (pauses de 1 à 3 s)', rushSeconds, true) };
if (saturationSeconds > 0) stats.saturation = await run('saturation (sans pause)', saturationSeconds, false);

writeFileSync(output, JSON.stringify({ stats, boutiques, initial, sent, accepted, unanswered }));
