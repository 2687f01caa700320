// Keeps the site and its word lists for play without a network. The build writes the list of
// files and a version that changes with them; a new version replaces the old cache once the page
// asks it to take over, so that no visit mixes old files with new ones.
'use strict';

const Version = '@VERSION@';
const Files = [@FILES@];
const CacheName = `zarnel-${Version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(Files)));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first, the network for anything it does not hold; the page itself by its folder's
// address, whatever the fragment or query. A year's dated answers are kept once fetched, as the
// years played are few of the many the site has.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const key = request.mode === 'navigate' ? './' : request;
  event.respondWith(caches.open(CacheName).then((cache) => cache.match(key, { ignoreSearch: true })
    .then((kept) => kept || fetch(request).then((response) => {
      if (response.ok && /\/days\/\d+\.txt$/.test(url.pathname)) cache.put(request, response.clone());
      return response;
    }))));
});
