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

async function download(name, signal, onChunk) {
  const response = await fetch(downloads[name].address, {signal});
  // The server answered, so the network is not to blame.
  if (!response.ok) throw Object.assign(new Error(`${name}: status ${response.status}`), {answered: true});
  const bytes = await page.readBody(response, onChunk);
  if (name.endsWith('.woff2')) await addFont(name.replace('.woff2', ''), bytes);
  else page.files.set(name, bytes);
}

async function addFont(name, bytes) {
  document.fonts.add(await new FontFace(`verbolina-${name}`, bytes, {weight: fontWeights[name]}).load());
}

async function downloadAll() {
  const progress = document.getElementById('progress');
  progress.max = Object.values(downloads).reduce((sum, {size}) => sum + size, 0);
  progress.value = 0;

  const control = new AbortController();
  let watchdog;
  const onChunk = (bytes) => {
    progress.value += bytes;
    clearTimeout(watchdog);
    watchdog = setTimeout(() => control.abort(), stalledMs);
  };
  onChunk(0);
  try {
    await Promise.all(Object.keys(downloads).map((name) => download(name, control.signal, onChunk)));
  } finally {
    clearTimeout(watchdog);
    control.abort();
  }
}

async function runProgram() {
  const script = new Blob([page.files.get('verbolina.js')], {type: 'text/javascript'});
  const {default: createProgram} = await import(URL.createObjectURL(script));
  const program = await createProgram({page, wasmBinary: page.files.get('verbolina.wasm'), locateFile: String});
  // What is on the screen, and how long until a tap at a spot acts on it, for tests to look at. Nothing can be
  // changed through it.
  window.verbolina = Object.freeze({
    tree: () => program.UTF8ToString(program._app_tree()),
    untilHeard: (x, y) => program._app_untilHeard(x, y),
  });
}

// Keeps this build in the browser, so that the next start needs no network. Browsers allow it only on
// localhost and over HTTPS; elsewhere `serviceWorker` is missing, and every start needs the server.
// It comes after the downloads, which it then finds in the browser's cache instead of downloading them again.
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
  downloadAll().then(() => runProgram().then(keepForOffline, fail('broken')), fallBack);
}

// With a build kept, a start anew: the server's build if it can be had, else the kept one.
function retry() {
  if (navigator.serviceWorker?.controller) location.reload();
  else start();
}

start();
