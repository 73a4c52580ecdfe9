export const PAGE_SIZE = 10;

export const pageCount = (total: number, size = PAGE_SIZE): number => Math.ceil(total / size);

export function pageSlice<T>(list: readonly T[], page: number, size = PAGE_SIZE): T[] {
  return list.slice((page - 1) * size, page * size);
}
