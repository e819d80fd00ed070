// Keeps one version of the game for offline play. The publish step writes the
// version and its files in; a new version caches its own files beside the old
// ones, then takes over and deletes the old cache. Progress lives in IndexedDB,
// which this worker never touches.
const VERSION = "{{VERSION}}";
const FILES = [/* {{FILES}} */];
const PREFIX = "glimmerix-";
const CACHE = PREFIX + VERSION;
const PAGE = "glimmerix.html";

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page and its files from the cache, whatever the address's options;
// anything else (or a file this version does not know) from the network.
self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== location.origin) {
        return;
    }
    event.respondWith(caches.open(CACHE).then(async (cache) => {
        const kept = await cache.match(request, { ignoreSearch: request.mode === "navigate" });
        if (kept) {
            return kept;
        }
        if (request.mode === "navigate" && new URL(request.url).pathname.endsWith("/")) {
            return (await cache.match(PAGE)) || fetch(request);
        }
        return fetch(request);
    }));
});
