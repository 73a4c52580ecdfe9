import { Customer } from './customer.model';

/** The podium's cards in screen order: #2, #1, #3 (those that exist). */
export function podium(ranking: readonly Customer[]): { customer: Customer; place: number }[] {
  return [1, 0, 2].filter((i) => i < ranking.length).map((i) => ({ customer: ranking[i], place: i + 1 }));
}

/** Width of a row's volume bar: 100 − 9 × position percent, at least 10 %. */
export function barWidth(index: number): number {
  return Math.max(10, 100 - 9 * index);
}
