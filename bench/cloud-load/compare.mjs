// Compares the two runs of load.mjs and prints the target lines:
//   node compare.mjs <cloud.json> <autonome.json>
import { readFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';

const [cloud, standalone] = process.argv.slice(2).map((file) => JSON.parse(readFileSync(file, 'utf8')).stats);
const ms = (value) => `${value.toFixed(1)} ms`;
const rows = [
  ['débit (requêtes/s)', (s) => s.throughput.toFixed(1)],
  ['vente p50', (s) => ms(s.vente.p50)],
  ['vente p95', (s) => ms(s.vente.p95)],
  ['catalogue p50', (s) => ms(s.catalogue.p50)],
  ['catalogue p95', (s) => ms(s.catalogue.p95)],
  ['CPU par requête', (s) => (s.cpuPerRequest === null ? '-' : ms(s.cpuPerRequest))],
  ['ventes', (s) => String(s.vente.count)],
  ['erreurs', (s) => String(s.errors)],
];
console.log('== Comparaison (même charge)');
for (const phase of Object.keys(cloud).filter((p) => standalone[p])) {
  console.log(`  ${phase.padEnd(22)}${'cloud'.padStart(14)}${'autonome'.padStart(14)}`);
  for (const [label, value] of rows) {
    console.log(`    ${label.padEnd(20)}${value(cloud[phase]).padStart(14)}${value(standalone[phase]).padStart(14)}`);
  }
}
if (cloud.saturation && standalone.saturation) {
  console.log(`  débit maximal cloud / autonome : ${(cloud.saturation.throughput / standalone.saturation.throughput).toFixed(2)}×`);
}
// What the processor time per request allows on this machine's cores when nothing
// else runs (an estimate: waits for the disk are not counted; the standalone
// edition's server uses one core at most).
const cores = availableParallelism();
for (const [label, stats, usable] of [['cloud', cloud, cores], ['autonome', standalone, 1]]) {
  const cpu = (stats.saturation ?? stats.affluence).cpuPerRequest;
  if (cpu) console.log(`  capacité estimée, ${label} (${usable} cœur(s) libre(s)) : ${((usable * 1000) / cpu).toFixed(0)} requêtes/s`);
}

const TARGET_P95_MS = 100;
const rush = cloud.affluence;
const errors = Object.values(cloud).reduce((sum, phase) => sum + phase.errors, 0);
console.log(`CIBLE | Édition cloud, 40 caissiers en affluence : p95 d'une vente | ${ms(rush.vente.p95)} | ${TARGET_P95_MS} ms | ${(rush.vente.p95 / TARGET_P95_MS).toFixed(2)}×`);
// A target of zero: any error is infinitely over it.
console.log(`CIBLE | Édition cloud, 40 caissiers : erreurs | ${errors} | 0 | ${errors === 0 ? '0.00' : '∞'}×`);
