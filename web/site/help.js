// How to play: the page opens it on a first visit, with its first paint; the "?" button opens it
// again, and closing it keeps that it was read.
const SeenKey = 'zarnel.helped';

export function setUpHelp(storage) {
  const dialog = document.getElementById('help');
  dialog.addEventListener('close', () => storage.write(SeenKey, '1'));
  document.getElementById('help-close').addEventListener('click', () => dialog.close());
  document.getElementById('help-button').addEventListener('click', () => dialog.showModal());
}
