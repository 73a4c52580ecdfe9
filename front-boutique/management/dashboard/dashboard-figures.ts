import { ChartConfiguration, ScriptableContext } from 'chart.js';
import { formatFrench } from '../../core/format/display-number';
import { PeriodFigures } from './dashboard.model';

export type PeriodTab = 'jour' | 'mois' | 'annee';
export type ChartMetric = 'montant' | 'nombre';

export const PERIOD_LABELS: Record<PeriodTab, string> = { jour: "Aujourd'hui", mois: 'Ce mois', annee: 'Cette année' };

const DEFAULT_LABELS: Record<PeriodTab, string[]> = {
  jour: ['08:00', '10:00', '12:00', '14:00', '16:00', '18:00', '20:00'],
  mois: Array.from({ length: 31 }, (_, i) => `J${i + 1}`),
  annee: ['Jan', 'Fév', 'Mar', 'Avr', 'Mai', 'Juin', 'Juil', 'Août', 'Sep', 'Oct', 'Nov', 'Déc'],
};

/** Amount ÷ count rounded, 0 unless both are positive: 7 sales for 100 000 give 14 286. */
export function panierMoyen(nombre: number, montant: number): number {
  return nombre > 0 && montant > 0 ? Math.round(montant / nombre) : 0;
}

export function greeting(hour: number): string {
  if (hour < 12) return 'Bonjour';
  return hour < 18 ? 'Bon après-midi' : 'Bonsoir';
}

/** "Mercredi 16 décembre 2026". */
export function longFrenchDate(date: Date): string {
  const text = date.toLocaleDateString('fr-FR', { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' });
  return text.charAt(0).toUpperCase() + text.slice(1);
}

export function titleCase(text: string): string {
  return text ? text.charAt(0).toUpperCase() + text.slice(1).toLowerCase() : text;
}

/**
 * The path numbers of a period request. The day is always today's date (a fiscal year still open
 * from last year must not show a year-old day, nor an invalid 29 February); the month and the year
 * follow the active fiscal year when there is one.
 */
export function periodPath(tab: PeriodTab, today: Date, fiscalYear: number | null): number[] {
  const year = fiscalYear ?? today.getFullYear();
  switch (tab) {
    case 'jour':
      return [today.getFullYear(), today.getMonth() + 1, today.getDate()];
    case 'mois':
      return [year, today.getMonth() + 1];
    case 'annee':
      return [year];
  }
}

/** The first element of a period reply, or null when there is none. */
export function firstFigures(reply: PeriodFigures[] | null | undefined): PeriodFigures | null {
  return Array.isArray(reply) && reply.length > 0 ? reply[0] : null;
}

/** Labels and values to draw: the reply's when it has labels, else zeros over the period's default labels. */
export function chartSeries(
  figures: PeriodFigures | null,
  metric: ChartMetric,
  tab: PeriodTab,
): { labels: string[]; values: number[] } {
  if (figures && figures.chart_labels?.length) {
    const values = metric === 'montant' ? figures.chart_montant : figures.chart_nombre;
    return { labels: figures.chart_labels, values: figures.chart_labels.map((_, i) => Number(values?.[i] ?? 0)) };
  }
  const labels = DEFAULT_LABELS[tab];
  return { labels, values: labels.map(() => 0) };
}

/** Amount-mode y ticks of 1 000 and more read "12k F". */
export function amountTick(value: number): string {
  return value >= 1000 ? `${(value / 1000).toFixed(0)}k F` : String(value);
}

const ACCENT = '#6b3afd';
const TICKS = { color: '#9c98ae', font: { family: 'Geist, Inter, sans-serif', size: 11 } };

function areaGradient(context: ScriptableContext<'line'>): CanvasGradient | string {
  const ctx = context.chart.ctx;
  const gradient = ctx.createLinearGradient(0, 0, 0, 260);
  gradient.addColorStop(0, 'rgba(107, 58, 253, 0.28)');
  gradient.addColorStop(1, 'rgba(107, 58, 253, 0)');
  return gradient;
}

/** The sales trend line: one smoothed series with a fading area, French tooltips. */
export function salesChart(labels: string[], values: number[], metric: ChartMetric): ChartConfiguration<'line'> {
  const amount = metric === 'montant';
  return {
    type: 'line',
    data: {
      labels,
      datasets: [
        {
          label: amount ? "Chiffre d'Affaires (FCFA)" : 'Nombre de Ventes',
          data: values,
          borderColor: ACCENT,
          borderWidth: 2.5,
          tension: 0.38,
          fill: true,
          backgroundColor: areaGradient,
          pointRadius: 4,
          pointHoverRadius: 6,
          pointBackgroundColor: ACCENT,
          pointBorderColor: '#ffffff',
          pointBorderWidth: 2,
        },
      ],
    },
    options: {
      plugins: {
        legend: { display: false },
        tooltip: {
          backgroundColor: '#191726',
          titleColor: '#ffffff',
          bodyColor: '#ebe3ff',
          padding: 10,
          cornerRadius: 10,
          displayColors: false,
          callbacks: {
            label: (item) => (amount ? ` ${formatFrench(Number(item.raw))} FCFA` : ` ${item.raw} vente(s)`),
          },
        },
      },
      scales: {
        x: { grid: { display: false }, ticks: TICKS },
        y: {
          beginAtZero: true,
          grid: { color: 'rgba(156, 152, 174, 0.12)' },
          ticks: { ...TICKS, callback: (value) => (amount ? amountTick(Number(value)) : value) },
        },
      },
    },
  };
}

/** Width of a best seller's bar: units ÷ 50, capped at 100 %. */
export function topBarWidth(quantite: number): number {
  return Math.min(100, (Number(quantite) / 50) * 100);
}
