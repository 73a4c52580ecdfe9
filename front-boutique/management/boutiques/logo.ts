export const LOGO_MAX_BYTES = 2 * 1024 * 1024;
/** Logos are kept at most this wide or high: small enough for the boutique caches in local storage. */
export const LOGO_MAX_SIDE = 512;

export type LogoCheck = { ok: true } | { ok: false; title: string; message: string };

export function checkLogoFile(file: { type: string; size: number }): LogoCheck {
  if (!file.type.startsWith('image/')) {
    return { ok: false, title: 'Format Invalide', message: 'Veuillez sélectionner un fichier image valide (PNG, JPG, SVG).' };
  }
  if (file.size > LOGO_MAX_BYTES) {
    return { ok: false, title: 'Fichier Trop Volumineux', message: "L'image du logo ne doit pas dépasser 2 Mo." };
  }
  return { ok: true };
}

/** The size that fits within `max` on both sides, keeping the proportions (never enlarged). */
export function fitWithin(width: number, height: number, max = LOGO_MAX_SIDE): { width: number; height: number } {
  const scale = Math.min(1, max / Math.max(width, height, 1));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/** Reads an image file and redraws it within 512 px as a WebP data URL. */
export async function shrinkLogo(file: Blob): Promise<string> {
  const url = URL.createObjectURL(file);
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const { width, height } = fitWithin(image.naturalWidth || LOGO_MAX_SIDE, image.naturalHeight || LOGO_MAX_SIDE);
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d')?.drawImage(image, 0, 0, width, height);
    return canvas.toDataURL('image/webp', 0.85);
  } finally {
    URL.revokeObjectURL(url);
  }
}
