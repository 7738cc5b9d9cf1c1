// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Keeps every file of the edition, so that Pikto opens offline after its
// first visit. The build appends editionCache, named after the files' content,
// and editionFiles to this script; a new edition is a new cache,
// and the old one goes when the new one takes over.
// The files come from the server, not from the browser's HTTP cache, which a
// server's caching headers may let keep the files of the edition before.

// Caches belong to the whole host, which may serve other editions in other
// folders, each with a worker of its own: a cache is named after the edition
// and its folder, and a worker removes only older editions of its own folder.
function cacheName() {
    return `${editionCache} ${new URL(self.registration.scope).pathname}`;
}

function ofThisFolder(name) {
    return name.startsWith(editionCachePrefix)
        && name.slice(name.indexOf(' ') + 1) === new URL(self.registration.scope).pathname;
}

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName())
        .then((cache) => cache.addAll(editionFiles.map((file) => new Request(file, { cache: 'reload' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => ofThisFolder(name) && name !== cacheName())
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The folder itself is its index.html.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    const url = new URL(event.request.url);
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin) return;
    const key = url.pathname === scope.pathname ? new URL('index.html', scope).href : url.href;
    event.respondWith(caches.open(cacheName())
        .then((cache) => cache.match(key, { ignoreSearch: true }))
        .then((kept) => kept || fetch(event.request)));
});
