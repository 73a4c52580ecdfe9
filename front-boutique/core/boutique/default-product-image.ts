import { natureTheme } from './nature-themes';

/** A basket drawn in the nature's colours, for products that have no picture. */
export function defaultProductImage(slug: string | null | undefined): string {
  const t = natureTheme(slug);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<defs>
<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${t.bgTop}"/><stop offset="1" stop-color="${t.bgBottom}"/></linearGradient>
<linearGradient id="body" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${t.light}"/><stop offset="1" stop-color="${t.dark}"/></linearGradient>
<filter id="shadow" x="-20%" y="-20%" width="140%" height="150%"><feDropShadow dx="0" dy="4" stdDeviation="3" flood-color="${t.shadow}" flood-opacity="0.25"/></filter>
</defs>
<rect width="120" height="120" rx="26" fill="url(#bg)"/>
<circle cx="60" cy="62" r="46" fill="none" stroke="${t.light}" stroke-opacity="0.2" stroke-width="2" stroke-dasharray="6 5"/>
<path d="M38 56 Q60 24 82 56" fill="none" stroke="${t.dark}" stroke-width="5" stroke-linecap="round"/>
<circle cx="48" cy="50" r="9" fill="${t.accent}"/>
<rect x="56" y="36" width="14" height="22" rx="4" fill="${t.light}" transform="rotate(15 63 47)"/>
<circle cx="76" cy="50" r="6" fill="${t.light}"/>
<g filter="url(#shadow)">
<path d="M28 58 H92 L85 92 Q84 96 80 96 H40 Q36 96 35 92 Z" fill="url(#body)"/>
</g>
<rect x="25" y="54" width="70" height="8" rx="4" fill="${t.light}"/>
<g stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.85">
<line x1="46" y1="66" x2="48" y2="90"/><line x1="60" y1="66" x2="60" y2="90"/><line x1="74" y1="66" x2="72" y2="90"/>
<line x1="34" y1="74" x2="86" y2="74"/><line x1="36" y1="83" x2="84" y2="83"/>
</g>
<path d="M44 58 Q60 40 76 58" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>
<path d="M98 14 L101 23 L110 26 L101 29 L98 38 L95 29 L86 26 L95 23 Z" fill="${t.sparkle}"/>
</svg>`;
  return 'data:image/svg+xml;utf8,' + encodeURIComponent(svg);
}

/** The product's own picture, unless it is missing or the backend's generic placeholder. */
export function productImage(url: string | null | undefined, slug: string | null | undefined): string {
  const trimmed = (url ?? '').trim();
  return trimmed && !trimmed.includes('default.png') ? trimmed : defaultProductImage(slug);
}
