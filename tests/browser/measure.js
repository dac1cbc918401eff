// Prints what the browser downloads on a first visit, at a later start and for a new build, and the frame rate
// in play on a slowed CPU. After ./test, on an otherwise idle machine: node tests/browser/measure.js
import {setTimeout as sleep} from 'node:timers/promises';

import {buildOf, changeBuild, kept} from './builds.js';
import * as g9 from './g9.js';
import {dealBoard, waysToBoard} from './games.js';
import {Phone} from './phone.js';
import {startRig} from './rig.js';

const slowdown = 4;
const playMs = 10_000;
const tapEveryMs = 120;
const boardMs = 3000;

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

// Shuffles the tiles faster than they settle, so that every frame has something to draw.
async function measureFrames(phone) {
  await g9.startGame(phone, g9.modes.clock);
  const {x, y, width, height} = await phone.place('btnShuffle');
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  await phone.page.evaluate(() => {
    // The app begins each frame by resetting the transform.
    const context = document.querySelector('canvas').getContext('2d');
    const reset = context.resetTransform.bind(context);
    window.frameTimes = [];
    context.resetTransform = () => reset(frameTimes.push(performance.now()));
  });
  for (const end = Date.now() + playMs; Date.now() < end;) {
    await Promise.all([phone.page.touchscreen.tap(x + width / 2, y + height / 2), sleep(tapEveryMs)]);
  }
  const times = await phone.page.evaluate(() => frameTimes);
  const rate = (times.length - 1) / (times.at(-1) - times[0]) * 1000;
  console.log(`frames drawn in play, CPU ${slowdown} times slower: ${rate.toFixed(1)} a second`);
}

// A finger that sweeps round the middle of the board and lifts now and then, so that it both drags and taps.
async function stir(phone, ms) {
  const touch = (type, ...touchPoints) => phone.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
  const at = (step) => ({x: 195 + 120 * Math.cos(step / 9), y: 500 + 110 * Math.sin(step / 7)});
  for (let step = 0, end = Date.now() + ms; Date.now() < end;) {
    await touch('touchStart', at(step));
    for (let move = 0; move < 15; ++move) await touch('touchMove', at(++step));
    await touch('touchEnd');
  }
}

// Counts the display's frames, whether or not they needed drawing: one that takes too long costs the next.
async function measureBoards(phone) {
  await phone.page.evaluate(() => {
    const count = () => (window.displayed += 1, requestAnimationFrame(count));
    count();
  });
  for (const module of Object.keys(waysToBoard)) {
    await phone.leaveGame();
    await dealBoard(phone, module);
    await sleep(boardMs);
    const start = await phone.page.evaluate(() => (window.displayed = 0, performance.now()));
    await stir(phone, boardMs);
    const rate = await phone.page.evaluate((start) => displayed / (performance.now() - start) * 1000, start);
    console.log(`${module} under a moving finger: ${rate.toFixed(1)} frames a second`);
  }
}

const rig = await startRig({secure: true});
const phone = await Phone.start(rig);
await measureDownloads(phone, rig);
await measureFrames(phone);
await measureBoards(phone);
await rig.stop();
