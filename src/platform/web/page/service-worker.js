// Keeps one build of the app in the browser, so that it starts and plays without a network.
// The build writes in the name of this build's cache and, by address, the SHA-256 of every file it holds.
const build = 'verbolina-@BUILD@';
const files = {@FILES@};

// These two keep their addresses from build to build, so the server is asked for them first: a new build takes
// over at the next start. Every other address names one version of a file and is answered from the cache.
const entries = ['./', 'manifest.json'];
// How long a start waits for a network that answers nothing, as on a train, before it starts from the cache.
const networkMs = 4000;

self.addEventListener('install', (event) => {
  self.skipWaiting();
  event.waitUntil(keepBuild());
});

// The old build's cache goes; a page of it that already runs holds all its files and needs none of them.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('verbolina-') && name !== build).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const address = addressOf(event.request);
  if (!(address in files)) return;  // the leaderboard and the promotion always go to the network
  const fromServer = entries.includes(address) && !askedForKept(event.request);
  event.respondWith(fromServer ? fromNetwork(event.request, address) : fromCache(event.request, address));
});

// The page's `keptAddress`: a newer build's page came, but its files cannot be downloaded.
function askedForKept(request) {
  return request.mode === 'navigate' && new URL(request.url).searchParams.has('kept');
}

// Relative to this worker's folder, with the page under one address whichever name it was opened by.
function addressOf(request) {
  const url = new URL(request.url);
  const folder = new URL('./', location.href);
  if (request.method !== 'GET' || url.origin !== folder.origin || !url.pathname.startsWith(folder.pathname))
    return null;
  const name = url.pathname.slice(folder.pathname.length);
  return request.mode === 'navigate' && ['', 'index.html'].includes(name) ? './' : name + url.search;
}

// Fills the cache whole, or fails and leaves the build before it in place. A file is taken only if its bytes
// are those this build names, so a server that moves on to a newer build meanwhile cannot mix the two.
async function keepBuild() {
  const cache = await caches.open(build);
  try {
    await Promise.all(Object.entries(files).map(async ([address, hash]) => {
      // A file that an earlier build shares is taken from its cache.
      const shared = !entries.includes(address) && await caches.match(address);
      const response = shared || await fetch(address);
      if (!response.ok) throw new Error(`${address}: status ${response.status}`);
      const bytes = await response.arrayBuffer();
      if (await sha256(bytes) !== hash) throw new Error(`${address} belongs to another build`);
      await cache.put(address, new Response(bytes, {headers: {'Content-Type': response.headers.get('Content-Type')}}));
    }));
  } catch (error) {
    await caches.delete(build);
    throw error;
  }
}

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function kept(address) {
  return (await caches.open(build)).match(address);
}

async function fromCache(request, address) {
  return await kept(address) ?? fetch(request);
}

// The server's answer if it gives one in time, else the kept one. The request goes as it came, so that a
// page's redirect is still followed.
async function fromNetwork(request, address) {
  let timer;
  const late = new Promise((resolve) => timer = setTimeout(resolve, networkMs));
  const answer = fetch(request);
  try {
    const response = await Promise.race([answer, late]);
    if (response?.ok || response?.type === 'opaqueredirect') return response;
    // With nothing kept, a late answer is still better than none.
    return await kept(address) ?? response ?? answer;
  } catch (error) {
    return await kept(address) ?? Promise.reject(error);
  } finally {
    clearTimeout(timer);
  }
}
