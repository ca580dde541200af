// Keeps the page's files so that it plays without the network. The build writes in the list
// and a version made from the files' contents: a new build is a new cache, filled while the old
// one still serves, and the old one is deleted once no tab of its version is open.
var VERSION = '@PAGE_VERSION@';
var FILES = [@PAGE_FILES@];
var CACHE = 'tumbrelix-' + VERSION;

self.addEventListener('install', function (event) {
  // Past the browser's own cache, so that a new version is never filled with old files.
  var fresh = FILES.map(function (file) { return new Request(file, {cache: 'reload'}); });
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(fresh); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('tumbrelix-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }));
});

// The file of the page a request is for, or null: the page itself whatever its options.
function keptFile(request) {
  if (request.method !== 'GET') return null;
  var url = new URL(request.url);
  var scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return null;
  var file = url.pathname.slice(scope.pathname.length) || 'index.html';
  return FILES.indexOf(file) >= 0 ? file : null;
}

self.addEventListener('fetch', function (event) {
  var file = keptFile(event.request);
  if (!file) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(file).then(function (kept) { return kept || fetch(event.request); });
  }));
});
