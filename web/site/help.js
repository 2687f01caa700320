// How to play: open on a first visit and from the "?" button, in the words of the input at hand.
const SeenKey = 'zarnel.helped';

export function setUpHelp(storage) {
  const dialog = document.getElementById('help');
  const touch = window.matchMedia('(pointer: coarse)').matches;
  for (const word of document.querySelectorAll('[data-act]')) {
    const verb = touch ? 'tap' : 'click';
    word.textContent = word.dataset.act === 'Verb' ? verb[0].toUpperCase() + verb.slice(1) : verb;
  }
  dialog.addEventListener('close', () => storage.write(SeenKey, '1'));
  document.getElementById('help-close').addEventListener('click', () => dialog.close());
  document.getElementById('help-button').addEventListener('click', () => dialog.showModal());
  if (storage.read(SeenKey) !== '1') dialog.showModal();
}
