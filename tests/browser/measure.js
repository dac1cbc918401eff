// Prints how soon a first visit on mobile data reaches the menu and plays a word, what the browser downloads on
// a first visit, at a later start and for a new build, and for each game the frame rate and the time that a
// frame takes on a slowed CPU. After ./test, on an otherwise idle machine:
// node tests/browser/measure.js [g3 g9 ...]
import {setTimeout as sleep} from 'node:timers/promises';

import {buildOf, changeBuild, kept} from './builds.js';
import {dealBoard} from './games.js';
import {firstWord, onMobileData, slowdown} from './mobile.js';
import {Phone} from './phone.js';
import {startRig} from './rig.js';

const settleMs = 2500;
const windowMs = 3000;
const roundMs = 400;
const stage = {width: 390, height: 694};

// What comes over the network, from the page and from its worker alike, until `done()` and a quiet second.
async function downloaded(phone, done) {
  let bytes = 0, requests = 0;
  const count = async (request) => {
    // The program is started from memory through a blob: address.
    if (request.url().startsWith('blob:') || (await request.response())?.fromServiceWorker()) return;
    const {responseHeadersSize, responseBodySize} = await request.sizes();
    bytes += responseHeadersSize + responseBodySize;
    requests += 1;
  };
  phone.context.on('requestfinished', count);
  await done();
  await sleep(1000);
  phone.context.off('requestfinished', count);
  return `${(bytes / 1e6).toFixed(2)} MB (${bytes} bytes) in ${requests} request${requests === 1 ? '' : 's'}`;
}

async function measureFirstWord(rig) {
  const phone = await Phone.start(rig);
  // The seed of the tests, which deals words.
  await phone.page.addInitScript(() => crypto.getRandomValues = (bytes) => bytes.fill(7));
  await onMobileData(phone);
  const {menu, words, word} = await firstWord(phone);
  console.log(`a first visit on mobile data, opening g9 at once: the menu after ${menu.toFixed(2)} s, the words ` +
              `after ${words.toFixed(2)} s, a word played after ${word.toFixed(2)} s`);
  await phone.context.close();
}

async function measureDownloads(phone, rig) {
  const firstVisit = await downloaded(phone, async () => {
    await phone.visit();
    await kept(phone, buildOf(rig.site));
  });
  console.log(`first visit, with what is kept for starts without a network: ${firstVisit}`);
  const start = () => phone.page.reload().then(() => phone.screen(null, 'menu'));
  console.log(`a later start: ${await downloaded(phone, start)}`);
  const newBuild = await downloaded(phone, async () => {
    const build = changeBuild(rig.site, 'newBuild');
    await start();
    await kept(phone, build);
  });
  console.log(`the first start of a new build of the program: ${newBuild}`);
}

// Times each call of the app's frame callback, from the start of its update to the end of its drawing, and
// counts the display's frames apart from it, whether or not they needed drawing. Runs before the app starts.
function timeFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.frameWork = [];
  window.displayed = 0;
  window.requestAnimationFrame = (callback) => request((now) => {
    // The app's loop names its callback; other callers, such as `Phone.tree`, are not timed.
    if (callback.name !== 'frame') return callback(now);
    const start = performance.now();
    callback(now);
    frameWork.push(performance.now() - start);
  });
  const count = () => (window.displayed += 1, request(count));
  count();
}

// Frames a second, and the median and 95th percentile of the frame's own work in ms, while `act` goes on.
async function framesDuring(phone, act) {
  const start = await phone.page.evaluate(() => (frameWork.length = 0, displayed = 0, performance.now()));
  await act();
  const {work, frames, ms} = await phone.page.evaluate(
      (start) => ({work: frameWork, frames: displayed, ms: performance.now() - start}), start);
  if (!work.length) throw new Error('the app drew no frame');
  work.sort((a, b) => a - b);
  const at = (share) => work[Math.min(Math.floor(share * work.length), work.length - 1)];
  return {rate: frames / ms * 1000, median: at(0.5), p95: at(0.95)};
}

const touch = (phone, type, ...touchPoints) => phone.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});

// The visible clips whose paths end in `names`, or in `names` and a number, in drawing order.
function clipsNamed(tree, names) {
  const escaped = names.replace(/[.#]/g, '\\$&');
  const pattern = new RegExp(`(^|\\.)${escaped}(\\d+)?$`);
  return tree.clips.filter((clip) => pattern.test(clip.path));
}

// A clip's centre in the page's pixels.
function centre(phone, {box: [x, y, width, height]}) {
  const page = phone.page.viewportSize();
  const scale = Math.min(page.width / stage.width, page.height / stage.height);
  return {x: page.width / 2 + (x + width / 2 - stage.width / 2) * scale,
          y: page.height / 2 + (y + height / 2 - stage.height / 2) * scale};
}

// The tiles of the row nearest the middle of the board, from left to right.
function middleRow(tiles) {
  const middle = tiles.map((tile) => tile.box[1]).sort((a, b) => a - b)[tiles.length >> 1];
  return tiles.filter((tile) => Math.abs(tile.box[1] - middle) < tile.box[3] / 2).sort((a, b) => a.box[0] - b.box[0]);
}

// One round of a game's busiest animation: a finger that taps, one after another as fast as the browser takes
// them, or that drags through, the clips that `pick` finds on the board. Found once, so that the rounds cost
// the page nothing but the touches.
const tapping = (pick) => async (phone) => {
  const spots = pick(await phone.tree()).map((clip) => centre(phone, clip));
  return async () => {
    for (const spot of spots) {
      await touch(phone, 'touchStart', spot);
      await touch(phone, 'touchEnd');
    }
  };
};

const dragging = (pick) => async (phone) => {
  const spots = pick(await phone.tree()).map((clip) => centre(phone, clip));
  return async () => {
    await touch(phone, 'touchStart', spots[0]);
    for (const [i, to] of spots.entries()) {
      const from = spots[Math.max(i - 1, 0)];
      for (const share of [0.25, 0.5, 0.75, 1])
        await touch(phone, 'touchMove', {x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share});
    }
    await touch(phone, 'touchEnd');
  };
};

const byNumber = (tiles) => tiles.sort((a, b) => Number(a.path.match(/\d+$/)) - Number(b.path.match(/\d+$/)));
const named = (...paths) => (tree) => paths.map((path) => clipsNamed(tree, path).at(-1));
const rowOf = (names) => (tree) => middleRow(clipsNamed(tree, names));

// What sets most of each board moving at once: a word dragged across the tiles, a stream of taps that select
// and shuffle, or blocks that all answer together.
const busiest = {
  g1: dragging((tree) => byNumber(clipsNamed(tree, 'board.L'))),
  g2: tapping((tree) => [...clipsNamed(tree, 'lanes.block').slice(0, 12), ...named('btnSubmit')(tree)]),
  g3: dragging(rowOf('board.L')),
  g4: dragging(rowOf('board.L')),
  g5: dragging(rowOf('board.L')),
  g6: tapping((tree) => clipsNamed(tree, 'blocks.lanes.#')),
  g7: dragging(rowOf('cells.cell')),
  g8: tapping(named(...Array.from({length: 8}, (_, i) => `game.h${i + 1}`))),
  g9: tapping(named('game.L1', 'game.L2', 'game.L3', 'btnShuffle')),
  g10: tapping(named(...[13, 13, 12, 14, 24].map((tile) => `g10.holder.#${tile}`))),
  g11: tapping(named(...Array.from({length: 8}, (_, i) => `g11.L${i + 1}`))),
  g12: dragging(rowOf('board.L')),
  // The commonest vowels, which swell all over the saying.
  g13: tapping(named('keyb.btn14', 'keyb.btn20', 'keyb.btn22')),
  g14: dragging(rowOf('cells.cell')),
  g15: tapping(named('game.L1', 'btnHint', 'btnShuffle')),
  g16: dragging(rowOf('cells.cell')),
};

const figures = ({rate, median, p95}) =>
  `${rate.toFixed(1).padStart(5)} ${median.toFixed(1).padStart(5)} ${p95.toFixed(1).padStart(5)}`;

// For each game, on one board: in its busiest animation, and then under a moving finger, for a few seconds each.
async function measureGames(phone, modules) {
  console.log(`CPU ${slowdown} times slower; frames a second, and the frame's own work in ms (median, 95th percentile)`);
  console.log('game  | finger: fps median  p95 | busiest: fps median  p95');
  for (const module of modules) {
    await dealBoard(phone, module);
    await sleep(settleMs);
    const round = await busiest[module](phone);
    const busy = await framesDuring(phone, async () => {
      for (const end = Date.now() + windowMs; Date.now() < end;) await Promise.all([round(), sleep(roundMs)]);
    });
    await sleep(settleMs);
    const finger = await framesDuring(phone, () => phone.stir(windowMs));
    console.log(`${module.padEnd(5)} |      ${figures(finger)} |       ${figures(busy)}`);
    await phone.leaveGame();
  }
}

// Names of games measure only their frames.
const modules = process.argv.slice(2);
const rig = await startRig({secure: true});
if (!modules.length) await measureFirstWord(rig);
const phone = await Phone.start(rig);
await phone.page.addInitScript(timeFrames);
if (modules.length) await phone.visit();
else await measureDownloads(phone, rig);
await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
await measureGames(phone, modules.length ? modules : Object.keys(busiest));
await rig.stop();
