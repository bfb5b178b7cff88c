// The service worker: keeps the whole site (the page, its scripts, the core's
// module and the reference database, the ZIP writer) in a cache of its version
// from the first visit on, and answers the page from there, so a reload and
// Generate work with no network.
//
// A new version is fetched whole into a cache of its own while the old one
// goes on serving; it takes over only when the page asks (the page says an
// update is ready, and the person chooses when), and the old cache is then
// removed. So a page never runs with files of two versions.

// The site's files and their version: scripts/build-web.sh writes this line
// when it builds the site.
const kSite = { version: 'unbuilt', files: ['./'] };
const kCachePrefix = 'mirvex-site-';
const kCacheName = kCachePrefix + kSite.version;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCacheName);
    // Past the browser's HTTP cache: every file of this version as the server
    // has it now.
    await cache.addAll(kSite.files.map((file) => new Request(file, { cache: 'reload' })));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kCachePrefix) && name !== kCacheName) await caches.delete(name);
    }
    // The page of the first visit is looked after at once, so what it fetches
    // later (the ZIP writer at the first Generate) is kept too.
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'update') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCacheName);
    // Any address of the page (the answers ride after its "#", which is never
    // sent; a query may be) is the page.
    const key = request.mode === 'navigate' ? './' : request;
    const kept = await cache.match(key, { ignoreSearch: request.mode === 'navigate' });
    return kept ?? fetch(request);
  })());
});
