import { MoyenPaiement } from './payment';

/** Small drawn badges for the mobile-money and card buttons (no vendor artwork is shipped). */
function badge(background: string, text: string, colour = '#fff'): string {
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">` +
    `<rect width="64" height="64" rx="16" fill="${background}"/>` +
    `<text x="32" y="40" font-family="Arial,sans-serif" font-size="20" font-weight="700" text-anchor="middle" fill="${colour}">${text}</text></svg>`;
  return 'data:image/svg+xml;utf8,' + encodeURIComponent(svg);
}

export const PAYMENT_PICTURES: Partial<Record<MoyenPaiement, string>> = {
  wave: badge('#1dc4ff', 'W'),
  orange_money: badge('#ff7900', 'OM', '#000'),
  moov_money: badge('#0057a8', 'MM'),
  carte: badge('#334155', 'CB'),
};
