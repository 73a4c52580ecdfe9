export const IMPORT_COLUMNS = ['nom', 'reference', 'prix_achat', 'prix_vente', 'prix_master', 'quantite', 'description'] as const;
export const IMPORT_HEADER = IMPORT_COLUMNS.join(';');
export const IMPORT_TEMPLATE_NAME = 'modele_import_produits_korvel.csv';

/** The template offered for download (byte-order mark added on saving). */
export const IMPORT_TEMPLATE = [
  IMPORT_HEADER,
  'Marteau de menuisier 300g;REF-MART-01;3500;5000;4500;25;Manche en bois ergonomique',
  'Jeu de tournevis 6 pièces;REF-TOUR-02;4000;6500;6000;15;Tournevis isolés électricien',
  'Mètre ruban 5m professionnel;REF-METR-03;1500;2500;2200;40;Boîtier résistant aux chocs',
].join('\r\n');

export interface ImportPreviewRow {
  nom: string;
  reference: string;
  prix_achat: string;
  prix_vente: string;
  quantite: string;
}

export type ImportCheck = { ok: true; count: number; preview: ImportPreviewRow[] } | { ok: false; error: string };

/** Checks an import file before anything is sent: exact header, then a preview of the first lines. */
export function checkImportFile(content: string): ImportCheck {
  const lines = content
    .replace(/^\ufeff/, '')
    .split(/\r?\n/)
    .filter((l) => l.trim() !== '');
  if (!lines.length) return { ok: false, error: 'Le fichier sélectionné est vide.' };
  const header = lines[0].split(';').map((c) => c.trim().toLowerCase());
  const exact = header.length === IMPORT_COLUMNS.length && IMPORT_COLUMNS.every((c, i) => header[i] === c);
  if (!exact)
    return {
      ok: false,
      error: `En-têtes incorrects. Format attendu : ${IMPORT_HEADER}`,
    };
  const body = lines.slice(1);
  const preview = body
    .slice(0, 3)
    .map((l) => l.split(';').map((f) => f.trim()))
    .filter((f) => f.length >= 6)
    .map((f) => ({
      nom: f[0] || '—',
      reference: f[1] || '—',
      prix_achat: f[2] || '0',
      prix_vente: f[3] || '0',
      quantite: f[5] || '0',
    }));
  return { ok: true, count: body.length, preview };
}

/** A .csv name, or a type that mentions csv or text. */
export const isCsvFile = (file: { name: string; type: string }): boolean =>
  file.name.toLowerCase().endsWith('.csv') || /csv|text/i.test(file.type);
