import { NATURES } from '../../natures/natures';

/** A business nature (clothing, fuel station, ...): selects route set, forms and colours. */
export interface Nature {
  id: number;
  name: string;
  slug: string;
  description?: string | null;
  is_active?: boolean;
  config?: { units?: string[]; unit_label?: string; [key: string]: unknown } | null;
  /** Built-in natures are shared by every owner: the server refuses to change them. */
  is_system?: boolean;
}

/** A boutique as the interface core keeps it. */
export interface Boutique {
  id: number | string;
  nom: string;
  adresse?: string | null;
  telephone?: string | null;
  couleur_principale?: string | null;
  couleur_secondaire?: string | null;
  logo?: string | null;
  description_facture?: string | null;
  description_bordereau?: string | null;
  description_recu?: string | null;
  footer_facture?: string | null;
  footer_bordereau?: string | null;
  footer_recu?: string | null;
  nature?: Nature | null;
}

/** Slugs of the natures that have screens of their own. */
export const NATURE_SLUGS: readonly string[] = NATURES.map((n) => n.slug);

/** Used whenever a boutique has no nature or cannot be loaded. */
export function defaultNature(): Nature {
  return {
    id: 1,
    name: 'Commerce Général',
    slug: 'default',
    config: { units: ['unité'], unit_label: 'Unités' },
  };
}
