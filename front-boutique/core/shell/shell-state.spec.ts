import { ShellPopup, ShellState, groupForUrl } from './shell-state';

describe('ShellState', () => {
  let state: ShellState;

  beforeEach(() => {
    vi.useFakeTimers();
    state = new ShellState();
  });

  afterEach(() => {
    state.ngOnDestroy();
    vi.useRealTimers();
  });

  it.each<[string, (s: ShellState) => void, ShellPopup | null, string | null]>([
    ['opening the profile closes the theme menu', (s) => s.togglePopup('profile'), 'profile', null],
    ['opening the search closes the theme menu', (s) => s.togglePopup('search'), 'search', null],
    ['a second click on the theme button closes its menu', (s) => s.togglePopup('theme'), null, null],
    ['a click elsewhere closes the menu', (s) => s.closeMenus(), null, null],
    ['a drop-down heading closes the menu and opens its drop-down', (s) => s.clickTopMenu('vente'), null, 'vente'],
  ])('with the theme menu open, %s', (_, act, popup, topMenu) => {
    state.togglePopup('theme');
    act(state);
    expect([state.popup(), state.topMenuOpen()]).toEqual([popup, topMenu]);
  });

  it('closes the drop-down when a pop-up opens', () => {
    state.clickTopMenu('stock');
    state.togglePopup('profile');
    expect(state.topMenuOpen()).toBeNull();
  });

  it('keeps the search open on a click elsewhere and when a drop-down opens', () => {
    state.togglePopup('search');
    state.closeMenus();
    state.clickTopMenu('stock');
    expect(state.popup()).toBe('search');
    expect(state.topMenuOpen()).toBe('stock');
  });

  it('closes an unpinned drop-down after the pointer leaves, unless it comes back', () => {
    state.clickTopMenu('stock');
    state.closeTopMenuSoon(300);
    vi.advanceTimersByTime(1000);
    expect(state.topMenuOpen()).toBe('stock'); // pinned by the click

    state.clickTopMenu('stock'); // a second click on a pinned drop-down closes it
    expect(state.topMenuOpen()).toBeNull();

    state.clickTopMenu('stock');
    state.closeTopMenu();
    state.topMenuOpen.set('vente'); // opened by hovering: not pinned
    state.closeTopMenuSoon(300);
    vi.advanceTimersByTime(299);
    state.hoverTopMenu('compta');
    vi.advanceTimersByTime(1000);
    expect(state.topMenuOpen()).toBe('compta');
    state.closeTopMenuSoon(150);
    vi.advanceTimersByTime(150);
    expect(state.topMenuOpen()).toBeNull();
  });

  it('cancels a pending close when the shell goes', () => {
    state.topMenuOpen.set('vente');
    state.closeTopMenuSoon(300);
    state.ngOnDestroy();
    vi.advanceTimersByTime(1000);
    expect(state.topMenuOpen()).toBe('vente');
  });

  it('saves the side menu layout and restores it in the next shell', () => {
    state.toggleSidebar();
    expect(localStorage.getItem('kv_sidebar_collapsed')).toBe('true');
    state.toggleDetached();
    expect(localStorage.getItem('kv_sidebar_hidden')).toBe('true');
    const next = new ShellState();
    expect([next.sidebarCollapsed(), next.sidebarHidden()]).toEqual([true, true]);
    // Re-docking a hidden menu does not change its width.
    next.toggleSidebar();
    expect([next.sidebarCollapsed(), next.sidebarHidden()]).toEqual([true, false]);
    expect(localStorage.getItem('kv_sidebar_hidden')).toBe('false');
  });

  it('opens the group of the address without closing the others; a heading opens only its own', () => {
    state.openGroupFor('/carburant/produits/list');
    state.openGroupFor('/comptabilite/journal');
    state.openGroupFor('/accueil');
    expect(state.openGroups()).toEqual({ stock: true, vente: false, compta: true, user: false, stats: false });
    state.togglePopup('profile');
    state.toggleGroup('vente');
    expect(state.openGroups()).toEqual({ stock: false, vente: true, compta: false, user: false, stats: false });
    expect(state.popup()).toBeNull();
    state.toggleGroup('vente');
    expect(state.openGroups().vente).toBe(false);
  });

  it.each([
    ['/carburant/produits/list', 'stock'],
    ['/ventes/historique', 'vente'],
    ['/users/list', 'user'],
    ['/comptabilite/journal', 'compta'],
    ['/expenses/dashboard', 'compta'],
    ['/credits/list', 'compta'],
    ['/accueil', null],
  ])('knows the side-menu group of %s', (url, group) => {
    expect(groupForUrl(url)).toBe(group);
  });
});
