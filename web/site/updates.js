// A new build deployed: its worker waits until the player reloads, so that no visit mixes the old
// files with the new ones, and the page says that it is ready.
export function watchForUpdates() {
  if (!('serviceWorker' in navigator)) return;
  const prompt = document.getElementById('update');
  let reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (reloading) location.reload();
  });
  const offer = (worker) => {
    prompt.hidden = false;
    document.getElementById('update-reload').onclick = () => {
      reloading = true;
      worker.postMessage('take-over');
    };
  };
  navigator.serviceWorker.register('sw.js').then((registration) => {
    const waitFor = (worker) => worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
    });
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    if (registration.installing) waitFor(registration.installing);
    registration.addEventListener('updatefound', () => waitFor(registration.installing));
  });
}
