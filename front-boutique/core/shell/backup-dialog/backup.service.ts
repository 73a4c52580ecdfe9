import { HttpClient } from '@angular/common/http';
import { Injectable, inject } from '@angular/core';
import { Observable } from 'rxjs';
import { EndpointCatalogue } from '../../api/endpoint-catalogue';

export interface BackupStats {
  database: string;
  table_count: number;
  size_mb: number;
  total_rows: number;
}

/** The SQL export of the owner's data. */
@Injectable({ providedIn: 'root' })
export class BackupService {
  private readonly http = inject(HttpClient);

  getStats(): Observable<BackupStats> {
    return this.http.get<BackupStats>(EndpointCatalogue.BACKUP_STATS);
  }

  downloadSql(): Observable<Blob> {
    return this.http.get(EndpointCatalogue.BACKUP_DOWNLOAD, { responseType: 'blob' });
  }
}

/** "backup_korvel_2025-03-05.sql" for a download made on 5 March 2025 (UTC). */
export function backupFileName(now: Date = new Date()): string {
  return `backup_korvel_${now.toISOString().slice(0, 10)}.sql`;
}

/** Hands a reply to the browser as a file download. */
export function saveFile(content: Blob, fileName: string): void {
  const url = URL.createObjectURL(content);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
