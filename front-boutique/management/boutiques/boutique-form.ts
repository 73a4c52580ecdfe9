import { Boutique, Nature } from '../../core/boutique/boutique.model';

/** A boutique as the administration screens read and send it. */
export interface BoutiqueRecord extends Boutique {
  nature_id?: number | null;
  email?: string | null;
  devise?: string | null;
  format_facture?: string | null;
  indicatif_pays?: string | null;
}

/** The style and document fields both boutique forms share. */
export interface BoutiqueStyle {
  logo: string;
  description_facture: string;
  footer_facture: string;
  couleur_principale: string;
  couleur_secondaire: string;
  devise: string;
  format_facture: string;
}

export interface BoutiqueForm extends BoutiqueStyle {
  nom: string;
  nature_id: number | null;
  telephone: string;
  email: string;
  adresse: string;
  indicatif_pays: string;
  description_bordereau: string;
  description_recu: string;
  footer_bordereau: string;
  footer_recu: string;
}

export const BOUTIQUE_DEFAULTS = {
  description_facture: 'Commerce Général & Vente au détail',
  description_bordereau: 'BORDEREAU COMMERCIAL',
  description_recu: 'REÇU DE PAIEMENT',
  footer_facture: 'Aucun échange ne sera accepté sans ce ticket de caisse original.',
  footer_bordereau: "Ce document est la propriété de l'établissement jusqu'au règlement intégral.",
  footer_recu: 'Merci pour votre confiance. Ce reçu fait foi de paiement.',
  couleur_principale: '#6b3afd',
  couleur_secondaire: '#10b981',
  devise: 'FCFA',
  format_facture: 'A4',
  indicatif_pays: '223',
} as const;

export const PRIMARY_PRESETS = ['#6b3afd', '#10b981', '#0284c7', '#7c3aed', '#d97706', '#e11d48', '#334155'];
export const SECONDARY_PRESETS = ['#10b981', '#059669', '#38bdf8', '#f59e0b', '#7f4bfe', '#64748b', '#0f172a'];
export const CURRENCY_PRESETS = ['FCFA', 'EUR (€)', 'USD ($)', 'GNF', 'XOF'];

/** The nature with slug "default", else the first. */
export function defaultNatureId(natures: readonly Nature[]): number | null {
  return (natures.find((n) => n.slug === 'default') ?? natures[0])?.id ?? null;
}

export function emptyBoutiqueForm(natures: readonly Nature[]): BoutiqueForm {
  return { nom: '', nature_id: defaultNatureId(natures), telephone: '', email: '', adresse: '', logo: '', ...BOUTIQUE_DEFAULTS };
}

/** The form filled from a boutique, every empty field taking its default. */
export function boutiqueFormOf(b: BoutiqueRecord, natures: readonly Nature[]): BoutiqueForm {
  const text = (value: string | null | undefined, fallback: string) => (value === null || value === undefined || value === '' ? fallback : value);
  const d = BOUTIQUE_DEFAULTS;
  return {
    nom: b.nom ?? '',
    nature_id: b.nature_id ?? b.nature?.id ?? defaultNatureId(natures),
    telephone: b.telephone ?? '',
    email: b.email ?? '',
    adresse: b.adresse ?? '',
    logo: b.logo ?? '',
    description_facture: text(b.description_facture, d.description_facture),
    description_bordereau: text(b.description_bordereau, d.description_bordereau),
    description_recu: text(b.description_recu, d.description_recu),
    footer_facture: text(b.footer_facture, d.footer_facture),
    footer_bordereau: text(b.footer_bordereau, d.footer_bordereau),
    footer_recu: text(b.footer_recu, d.footer_recu),
    couleur_principale: text(b.couleur_principale, d.couleur_principale),
    couleur_secondaire: text(b.couleur_secondaire, d.couleur_secondaire),
    devise: text(b.devise, d.devise),
    format_facture: text(b.format_facture, d.format_facture),
    indicatif_pays: text(b.indicatif_pays, d.indicatif_pays),
  };
}

/** The network table's amounts: rounded, digits grouped by three with spaces, " F CFA". */
export function cfa(value: number | string | null | undefined, decimals = 0): string {
  const n = Number(value ?? 0);
  const fixed = (Number.isFinite(n) ? n : 0).toFixed(decimals);
  const [whole, fraction] = fixed.split('.');
  const grouped = whole.replace(/\B(?=(\d{3})+(?!\d))/g, ' ');
  return `${fraction ? `${grouped},${fraction}` : grouped} F CFA`;
}

/** Two upper-case letters of the name for the preview, "BTQ" when empty. */
export function previewMonogram(name: string): string {
  const letters = name.trim().replace(/\s+/g, '').slice(0, 2).toUpperCase();
  return letters || 'BTQ';
}

export const NAME_OK = (name: string | null | undefined): boolean => (name ?? '').trim().length >= 2;
export const EMAIL_OK = (email: string | null | undefined): boolean => !email || /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email);
