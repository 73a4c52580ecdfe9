const OVERLAY_CLASSES = ['kv-modal-overlay', 'kv-modal-backdrop', 'kv-search-backdrop', 'modal-backdrop'];

export const MODAL_OPEN_CLASS = 'kv-modal-open';

function hasOpenDialog(doc: Document): boolean {
  if (OVERLAY_CLASSES.some((name) => doc.getElementsByClassName(name).length > 0)) return true;
  return doc.querySelector('[class*="modal-overlay"]') !== null;
}

/**
 * Marks the body while a dialog is open so the stylesheet can put the shell's bars behind it.
 * Checks at most once per frame, whatever the number of DOM changes.
 */
export function observeDialogs(doc: Document): () => void {
  let scheduled = false;
  const update = () => {
    scheduled = false;
    doc.body.classList.toggle(MODAL_OPEN_CLASS, hasOpenDialog(doc));
  };
  const observer = new MutationObserver(() => {
    if (scheduled) return;
    scheduled = true;
    requestAnimationFrame(update);
  });
  observer.observe(doc.body, { childList: true, subtree: true });
  update();
  return () => observer.disconnect();
}
