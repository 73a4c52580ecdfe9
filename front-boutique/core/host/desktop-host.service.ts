import { Injectable } from '@angular/core';
import { desktopHost } from './desktop-host';

/** What the host's update check answers when a newer version exists. */
export interface UpdateDescription {
  rid: number;
  currentVersion?: string;
  version: string;
  date?: string;
  body?: string;
}

/** Channel events from the host arrive as DOM events of this name, tagged with the channel name. */
export const HOST_CHANNEL_EVENT = 'korvelhost:channel';

/** Window and update commands of the desktop host; absent in a plain browser. */
@Injectable({ providedIn: 'root' })
export class DesktopHostService {
  private channelCounter = 0;

  get isPresent(): boolean {
    return desktopHost() !== null;
  }

  get isMac(): boolean {
    const platform =
      (navigator as Navigator & { userAgentData?: { platform?: string } }).userAgentData?.platform ||
      navigator.platform ||
      '';
    return platform.toLowerCase().includes('mac');
  }

  private invoke<T>(command: string, args?: Record<string, unknown>): Promise<T> {
    const host = desktopHost();
    if (!host) return Promise.reject(new Error("Hôte de bureau absent"));
    return host.invoke<T>(command, args);
  }

  /** Null when the installed version is current. */
  checkForUpdate(): Promise<UpdateDescription | null> {
    return this.invoke<UpdateDescription | null>('plugin:updater|check', {}).then((u) => u ?? null);
  }

  /** Downloads, verifies and starts the installer; progress events are only logged. */
  downloadAndInstall(update: UpdateDescription): Promise<void> {
    const channel = `update-${Date.now()}-${++this.channelCounter}`;
    const onProgress = (event: Event) => {
      const detail = (event as CustomEvent<{ channel?: string; message?: unknown }>).detail;
      if (detail?.channel === channel) console.debug('Update progress', detail.message);
    };
    window.addEventListener(HOST_CHANNEL_EVENT, onProgress);
    return this.invoke<void>('plugin:updater|download_and_install', { rid: update.rid, onEvent: channel }).finally(() =>
      window.removeEventListener(HOST_CHANNEL_EVENT, onProgress),
    );
  }

  minimize(): Promise<void> {
    return this.invoke('plugin:window|minimize');
  }

  isMaximized(): Promise<boolean> {
    return this.invoke<boolean>('plugin:window|is_maximized');
  }

  maximize(): Promise<void> {
    return this.invoke('plugin:window|maximize');
  }

  unmaximize(): Promise<void> {
    return this.invoke('plugin:window|unmaximize');
  }

  /** Lets the user move the window by the title bar (the host has no system title bar). */
  startDragging(): Promise<void> {
    return this.invoke('plugin:window|start_dragging');
  }

  close(): Promise<void> {
    return this.invoke('plugin:window|close');
  }
}
