// The game's offline copy. Every file the page needs, with the music it fetches after the main
// screen and the CJK faces it fetches for Chinese and Japanese, is cached under this build's version, so a reload without network plays from the
// cache (the save itself lives in IndexedDB). A new version installs beside the running one and
// takes over only when the page asks, at a moment the page has chosen as safe (phone.js).
const VERSION = "@VERSION@";
const CACHE = "barnstack-" + VERSION;
const FILES = ["index.html", "phone.js", "manifest.webmanifest", "barnstack.js", "barnstack.wasm", "barnstack.data",
  "icons/icon-192.png", "icons/icon-512.png", "icons/icon-maskable-192.png", "icons/icon-maskable-512.png",
  "icons/apple-touch-icon.png", "@LATER@"];

self.addEventListener("install", (event) => {
  // Past the HTTP cache: the files of one version must come from one build.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("barnstack-") && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const key = request.mode === "navigate" ? "index.html" : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
