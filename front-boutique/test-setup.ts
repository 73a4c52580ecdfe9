// Every test starts from an empty local storage, as on a fresh machine.
beforeEach(() => localStorage.clear());
