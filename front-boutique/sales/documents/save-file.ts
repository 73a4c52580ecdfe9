/** Saves a blob under a file name through a temporary link (the webview's download). */
export function saveFile(blob: Blob, fileName: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  URL.revokeObjectURL(url);
}

/** Spreadsheet programs need the byte-order mark to read UTF-8 accents. */
export const csvBlob = (text: string): Blob => new Blob(['\ufeff' + text], { type: 'text/csv;charset=utf-8' });
