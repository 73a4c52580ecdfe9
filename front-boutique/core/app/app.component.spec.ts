import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';
import { ToastrService } from 'ngx-toastr';
import { NetworkService } from '../offline/network.service';
import { AppComponent } from './app.component';

describe('AppComponent start-up', () => {
  const toastr = { info: vi.fn(), success: vi.fn(), error: vi.fn() };
  const network = { checkInitialStatus: vi.fn() };
  const invoke = vi.fn();

  beforeEach(() => {
    vi.clearAllMocks();
    vi.spyOn(console, 'log').mockImplementation(() => undefined);
    TestBed.configureTestingModule({
      providers: [
        provideRouter([]),
        { provide: ToastrService, useValue: toastr },
        { provide: NetworkService, useValue: network },
      ],
    });
  });

  afterEach(() => {
    delete (globalThis as { korvelHost?: unknown }).korvelHost;
    vi.restoreAllMocks();
  });

  const start = async () => {
    TestBed.createComponent(AppComponent).detectChanges();
    await new Promise((r) => setTimeout(r));
  };

  it('in a plain browser checks the network only', async () => {
    await start();
    expect(network.checkInitialStatus).toHaveBeenCalledTimes(1);
    expect(toastr.info).not.toHaveBeenCalled();
  });

  it('installs an offered update through the host and says a restart is needed', async () => {
    (globalThis as { korvelHost?: unknown }).korvelHost = { invoke };
    invoke.mockImplementation((command: string) =>
      Promise.resolve(command === 'plugin:updater|check' ? { rid: 4, version: '1.3.0' } : null),
    );
    await start();
    expect(toastr.info).toHaveBeenCalledWith('Mise à jour disponible: 1.3.0', 'Mise à jour');
    expect(invoke).toHaveBeenCalledWith('plugin:updater|download_and_install', expect.objectContaining({ rid: 4 }));
    expect(toastr.success).toHaveBeenCalledWith('Mise à jour installée. Redémarrage requis.', 'Succès');
  });

  it('stays quiet when the host has nothing newer, and reports a failed check', async () => {
    (globalThis as { korvelHost?: unknown }).korvelHost = { invoke };
    invoke.mockResolvedValue(null);
    await start();
    expect(toastr.info).not.toHaveBeenCalled();
    expect(invoke).toHaveBeenCalledTimes(1);

    invoke.mockRejectedValue(new Error('refusé'));
    await start();
    expect(toastr.error).toHaveBeenCalledWith('Erreur de verification de nouvelle mise a jour');
  });

  it('marks the body while a dialog overlay is in the page', async () => {
    await start();
    const overlay = document.createElement('div');
    overlay.className = 'kv-search-backdrop';
    document.body.appendChild(overlay);
    await new Promise((r) => setTimeout(r, 50));
    expect(document.body.classList.contains('kv-modal-open')).toBe(true);
    overlay.remove();
    await new Promise((r) => setTimeout(r, 50));
    expect(document.body.classList.contains('kv-modal-open')).toBe(false);
  });
});
