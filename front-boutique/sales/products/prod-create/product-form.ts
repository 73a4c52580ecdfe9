/** The product to edit is the last segment of the address when it is a number above 0. */
export function editIdFromUrl(url: string): number | null {
  const path = url.split(/[?#]/)[0];
  const last = path.split('/').filter(Boolean).pop() ?? '';
  const id = /^\d+$/.test(last) ? Number(last) : NaN;
  return id > 0 ? id : null;
}

const num = (v: unknown): number => {
  const n = Number(v);
  return Number.isFinite(n) ? n : 0;
};

/** Total invested and expected profit; an empty or zero quantity counts as 1. */
export function investment(quantite: unknown, prixAchat: unknown, prixVente: unknown): { montantPaye: number; montantEstime: number } {
  const q = num(quantite) || 1;
  const montantPaye = q * num(prixAchat);
  return { montantPaye, montantEstime: q * num(prixVente) - montantPaye };
}

/** A wholesale price above the retail one is suspicious (but allowed). */
export const wholesaleAboveRetail = (detail: unknown, master: unknown): boolean => num(detail) > 0 && num(master) > num(detail);

export interface ProductFormValue {
  nom: string;
  categorie_id: number | string | null;
  reference: string | null;
  description: string | null;
  quantite: number | null;
  prix_vente: number | null;
  prix_detail: number | null;
  prix_master: number | null;
  prix_achat: number | null;
  montantPaye: number | null;
  montantEstime: number | null;
  dateAchat: string | null;
}

const text = (v: unknown): string => (v === null || v === undefined ? '' : String(v));

export function creationForm(v: ProductFormValue, image: File | null): FormData {
  const form = new FormData();
  form.append('nom', text(v.nom));
  form.append('categorie_id', text(v.categorie_id));
  form.append('quantite', text(v.quantite));
  form.append('prix_vente', text(v.prix_vente));
  form.append('prix_detail', text(v.prix_detail));
  form.append('prix_master', text(v.prix_master));
  form.append('reference', text(v.reference));
  form.append('prix_achat', text(v.prix_achat));
  form.append('montantPaye', text(v.montantPaye));
  form.append('montantEstime', text(v.montantEstime));
  form.append('description', text(v.description));
  if (image) {
    form.append('image', image, image.name);
    form.append('date_achat', text(v.dateAchat));
  } else {
    form.append('dateAchat', text(v.dateAchat));
  }
  return form;
}

/**
 * Update body. Locked price fields are left out of the form's value, so the retail and wholesale
 * prices travel empty (the backend keeps the stored ones) while sale and purchase prices always
 * carry their current values. The stock is never sent: it moves only through sales, returns,
 * adjustments, restocks and transfers, and a copy taken when the form opened would undo the sales
 * made since.
 */
export function updateForm(value: Partial<ProductFormValue>, raw: ProductFormValue, image: File | null): FormData {
  const form = new FormData();
  form.append('nom', text(raw.nom));
  form.append('reference', text(raw.reference));
  form.append('prix_detail', text(value.prix_detail));
  form.append('prix_master', text(value.prix_master));
  form.append('categorie_id', text(raw.categorie_id));
  form.append('description', text(raw.description));
  form.append('prix_vente', text(raw.prix_vente));
  form.append('prix_achat', text(raw.prix_achat));
  if (image) form.append('image', image, image.name);
  return form;
}

/** What a nature's product form asks besides its own attributes. */
export type NatureProductFields = Pick<ProductFormValue, 'nom' | 'categorie_id' | 'reference' | 'description' | 'quantite' | 'prix_vente' | 'prix_achat'>;

/** A nature form's body: the generic creation or update fields, its attributes as JSON text in `config`. */
export function natureProductForm(editing: boolean, fields: NatureProductFields, config: object, image: File | null): FormData {
  const v: ProductFormValue = { ...fields, prix_detail: null, prix_master: null, montantPaye: null, montantEstime: null, dateAchat: null };
  const form = editing ? updateForm(v, v, image) : creationForm(v, image);
  form.append('config', JSON.stringify(config));
  return form;
}
