import { backupFileName } from './backup.service';

describe('backupFileName', () => {
  it('names the backup after the UTC day', () => {
    expect(backupFileName(new Date('2025-03-05T23:30:00Z'))).toBe('backup_korvel_2025-03-05.sql');
    expect(backupFileName(new Date('2025-03-05T23:30:00-02:00'))).toBe('backup_korvel_2025-03-06.sql');
  });
});
