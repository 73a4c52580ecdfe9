// Compares the two runs of load.mjs and prints the target lines:
//   node compare.mjs <cloud.json> <autonome.json>
import { readFileSync } from 'node:fs';

const [cloud, standalone] = process.argv.slice(2).map((file) => JSON.parse(readFileSync(file, 'utf8')).stats);
const ms = (value) => `${value.toFixed(1)} ms`;
const rows = [
  ['débit (requêtes/s)', (s) => s.throughput.toFixed(1)],
  ['vente p50', (s) => ms(s.vente.p50)],
  ['vente p95', (s) => ms(s.vente.p95)],
  ['catalogue p50', (s) => ms(s.catalogue.p50)],
  ['catalogue p95', (s) => ms(s.catalogue.p95)],
  ['ventes enregistrées', (s) => String(s.vente.count)],
  ['erreurs', (s) => String(s.errors)],
];
console.log('== Comparaison (même charge)');
console.log(`  ${''.padEnd(22)}${'cloud'.padStart(14)}${'autonome'.padStart(14)}`);
for (const [label, value] of rows) {
  console.log(`  ${label.padEnd(22)}${value(cloud).padStart(14)}${value(standalone).padStart(14)}`);
}
console.log(`  débit cloud / autonome : ${(cloud.throughput / standalone.throughput).toFixed(2)}×`);

const TARGET_P95_MS = 100;
console.log(`CIBLE | Édition cloud, 40 caissiers : p95 d'une vente | ${ms(cloud.vente.p95)} | ${TARGET_P95_MS} ms | ${(cloud.vente.p95 / TARGET_P95_MS).toFixed(2)}×`);
// A target of zero: any error is infinitely over it.
console.log(`CIBLE | Édition cloud, 40 caissiers : erreurs | ${cloud.errors} | 0 | ${cloud.errors === 0 ? '0.00' : '∞'}×`);
