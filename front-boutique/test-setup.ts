// The webview has IndexedDB; jsdom does not. Every test starts from empty storage, as on a fresh machine.
import 'fake-indexeddb/auto';

beforeEach(() => localStorage.clear());
