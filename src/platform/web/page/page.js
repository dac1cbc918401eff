// Downloads the program and its files and starts it. The build puts this script into index.html, after
// `downloads`, so that whatever else fails to arrive, the page can say so.
const fontWeights = {plain: '600', bold: '800', icons: '400'};
const stalledMs = 30000;

const page = {
  canvas: document.getElementById('stage'),
  keyboard: document.getElementById('keyboard'),
  files: new Map(),

  // 'loading', 'failed', 'refused', 'broken', 'closed', or 'none' while the app runs.
  showCurtain(curtain) {
    document.body.dataset.curtain = curtain;
    if (curtain !== 'none') page.keyboard.blur();
  },

  // `onChunk(bytes)` can end the reading by throwing.
  async readBody(response, onChunk) {
    const chunks = [];
    const reader = (response.body ?? new Blob().stream()).getReader();
    for (let chunk; !(chunk = await reader.read()).done;) {
      onChunk(chunk.value.length);
      chunks.push(chunk.value);
    }
    return new Uint8Array(await new Blob(chunks).arrayBuffer());
  },
};

async function download(name, signal, onChunk, cache = 'default') {
  const response = await fetch(downloads[name].address, {signal, cache});
  // The server answered, so the network is not to blame.
  if (!response.ok) throw Object.assign(new Error(`${name}: status ${response.status}`), {answered: true});
  const bytes = await page.readBody(response, onChunk);
  if (name.endsWith('.woff2')) await addFont(name.replace('.woff2', ''), bytes);
  else page.files.set(name, bytes);
}

async function addFont(name, bytes) {
  document.fonts.add(await new FontFace(`verbolina-${name}`, bytes, {weight: fontWeights[name]}).load());
}

// `onBytes(count)` hears of each piece that comes.
async function downloadAll(names, onBytes, cache) {
  const control = new AbortController();
  let watchdog;
  const onChunk = (bytes) => {
    onBytes(bytes);
    clearTimeout(watchdog);
    watchdog = setTimeout(() => control.abort(), stalledMs);
  };
  onChunk(0);
  try {
    await Promise.all(names.map((name) => download(name, control.signal, onChunk, cache)));
  } finally {
    clearTimeout(watchdog);
    control.abort();
  }
}

function downloadShown(names) {
  const progress = document.getElementById('progress');
  progress.max = names.reduce((sum, name) => sum + downloads[name].size, 0);
  progress.value = 0;
  return downloadAll(names, (bytes) => progress.value += bytes);
}

// Most of the bytes are the words, which only play needs, so on a first visit the menu comes before them.
const wordsFile = 'czech.spread';
const retryMs = {first: 1000, most: 30000};

// Until the words have come whole, each try tells the program how far it has come.
async function downloadWords() {
  const {size} = downloads[wordsFile];
  for (let tries = 0, waitMs = retryMs.first; ; ++tries, waitMs = Math.min(2 * waitMs, retryMs.most)) {
    let share = 0;
    try {
      // A try after one that broke off takes nothing from the browser's cache, which may hold what broke.
      await downloadAll([wordsFile], (bytes) => page.program._app_wordsComing(share += bytes / size, false),
                        tries ? 'reload' : 'default');
      if (page.program._app_wordsCame()) return;
      throw new Error(`${wordsFile} is damaged`);
    } catch (error) {
      console.warn('The words will be downloaded again:', error);
      page.program._app_wordsComing(share, true);
      // Or sooner, when the browser finds the network again.
      const waited = new AbortController();
      await new Promise((resolve) => {
        setTimeout(resolve, waitMs);
        addEventListener('online', resolve, {signal: waited.signal});
      });
      waited.abort();
    }
  }
}

// The words that came with the program, or else those that come while it runs; then the build is kept.
async function takeWords() {
  if (!(page.files.has(wordsFile) && page.program._app_wordsCame())) await downloadWords();
  keepForOffline();
}

async function runProgram() {
  const script = new Blob([page.files.get('verbolina.js')], {type: 'text/javascript'});
  const {default: createProgram} = await import(URL.createObjectURL(script));
  const program = page.program =
      await createProgram({page, wasmBinary: page.files.get('verbolina.wasm'), locateFile: String});
  // What is on the screen, and how long until a tap at a spot acts on it, for tests to look at. Nothing can be
  // changed through it.
  window.verbolina = Object.freeze({
    tree: () => program.UTF8ToString(program._app_tree()),
    untilHeard: (x, y) => program._app_untilHeard(x, y),
  });
}

// Keeps this build in the browser, so that the next start needs no network. Browsers allow it only on
// localhost and over HTTPS; elsewhere `serviceWorker` is missing, and every start needs the server.
// It comes after the downloads, words and all, which it then finds in the browser's cache instead of downloading
// them again.
function keepForOffline() {
  navigator.serviceWorker?.register('service-worker.js')
    .catch((error) => console.warn('This build is not kept for starts without a network:', error));
}

// Where the service worker answers with the page of the build that it keeps, never with the server's. A start
// that cannot download a newer build goes there, so that a network lost halfway costs nothing but the update.
const keptAddress = './?kept';
const fromKept = new URLSearchParams(location.search).has('kept');
// The address stays the app's own, so that the next start asks the server again.
if (fromKept) history.replaceState(history.state, '', location.pathname);

function start() {
  const fail = (curtain) => (error) => {
    page.showCurtain(error.answered ? 'refused' : curtain);
    console.error(error);
  };
  const fallBack = (error) => {
    if (fromKept || !navigator.serviceWorker?.controller) return fail('failed')(error);
    console.warn('This build cannot be downloaded now, so the kept one starts:', error);
    location.replace(keptAddress);
  };
  page.showCurtain('loading');
  // With a build kept, its files are at hand, and a start that cannot have them all takes the kept build.
  const wordsLater = !navigator.serviceWorker?.controller;
  const first = Object.keys(downloads).filter((name) => !(wordsLater && name === wordsFile));
  downloadShown(first).then(() => runProgram().then(takeWords, fail('broken')), fallBack);
}

// With a build kept, a start anew: the server's build if it can be had, else the kept one.
function retry() {
  if (navigator.serviceWorker?.controller) location.reload();
  else start();
}

start();
