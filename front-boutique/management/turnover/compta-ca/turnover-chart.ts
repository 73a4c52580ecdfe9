import { ChartData, ChartOptions } from 'chart.js';
import { MONTHS } from '../turnover';

const XOF = new Intl.NumberFormat('fr-FR', {
  style: 'currency',
  currency: 'XOF',
  maximumFractionDigits: 0,
});
const GROUPED = new Intl.NumberFormat('fr-FR');

/** The growth curve: one smoothed, filled series over the twelve months. */
export function turnoverChartData(values: number[]): ChartData<'line'> {
  return {
    labels: [...MONTHS],
    datasets: [
      {
        label: "Chiffre d'Affaires",
        data: values,
        borderColor: '#7f4bfe',
        borderWidth: 3,
        tension: 0.4,
        fill: true,
        backgroundColor: (context) => {
          const gradient = context.chart.ctx.createLinearGradient(0, 0, 0, 400);
          gradient.addColorStop(0, 'rgba(107, 58, 253, 0.35)');
          gradient.addColorStop(1, 'rgba(107, 58, 253, 0.02)');
          return gradient;
        },
        pointRadius: 5,
        pointHoverRadius: 8,
        pointBackgroundColor: '#fff',
        pointBorderColor: '#7f4bfe',
        pointBorderWidth: 2,
      },
    ],
  };
}

export const TURNOVER_CHART_OPTIONS: ChartOptions<'line'> = {
  interaction: { mode: 'index', intersect: false },
  plugins: {
    legend: { display: false },
    tooltip: {
      backgroundColor: '#0f172a',
      padding: 12,
      cornerRadius: 10,
      callbacks: {
        label: (item) => `${item.dataset.label}: ${XOF.format(Number(item.raw) || 0)}`,
      },
    },
  },
  scales: {
    y: {
      beginAtZero: true,
      ticks: { callback: (v) => GROUPED.format(Number(v)) },
    },
  },
};
