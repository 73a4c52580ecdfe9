import { Customer } from './customer.model';

export type CustomerChip = 'all' | 'debtors' | 'overdue' | 'vip';

export const VIP_TIERS = ['VIP Platine', 'VIP Or'];

export interface KeyFigures {
  count: number;
  volume: number;
  outstanding: number;
  overdue: number;
}

const n = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : Number(value) || 0);

export function keyFigures(list: readonly Customer[]): KeyFigures {
  return {
    count: list.length,
    volume: list.reduce((sum, c) => sum + n(c.total_achats), 0),
    outstanding: list.reduce((sum, c) => sum + n(c.total_dette), 0),
    overdue: list.filter((c) => !!c.has_overdue).length,
  };
}

/** The chip first, then the search text (trimmed, any case) in name, phone, e-mail, address or tier. */
export function filterCustomers(list: readonly Customer[], chip: CustomerChip, search: string): Customer[] {
  const text = search.trim().toLowerCase();
  return list.filter((c) => {
    if (chip === 'debtors' && !(n(c.total_dette) > 0)) return false;
    if (chip === 'overdue' && !c.has_overdue) return false;
    if (chip === 'vip' && !VIP_TIERS.includes(c.tier ?? '')) return false;
    if (!text) return true;
    return [c.nom, c.telephone, c.email, c.adresse, c.tier].some((field) => (field ?? '').toLowerCase().includes(text));
  });
}

/** Two upper-case letters of the name, for the round badge. */
export function monogram(name: string | null | undefined): string {
  const words = (name ?? '').trim().split(/\s+/).filter(Boolean);
  const letters = words.length > 1 ? words[0][0] + words[1][0] : (words[0] ?? '').slice(0, 2);
  return letters.toUpperCase();
}

export const DEFAULT_TIER_COLOUR = '#64748b';

/** Badge colours of the ranking screen. */
export function rankingTierColour(tier: string | null | undefined): string {
  switch (tier) {
    case 'VIP Platine':
      return '#8b5cf6';
    case 'VIP Or':
      return '#f59e0b';
    case 'Argent':
      return '#3b82f6';
    case 'Bronze':
      return '#d97706';
    default:
      return DEFAULT_TIER_COLOUR;
  }
}

/** The badge's background: the colour at about one-eighth opacity. */
export function softColour(colour: string): string {
  return `${colour}20`;
}
