// A phone on mobile data: 1.6 Mbit/s down, 150 ms there and back, and its CPU four times slower.
import * as g9 from './g9.js';

const network = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8};
export const slowdown = 4;

export async function onMobileData(phone) {
  await phone.devtools.send('Network.enable');
  await phone.devtools.send('Network.emulateNetworkConditions', network);
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
}

// A first visit that opens g9 as soon as the menu shows, and plays a word there. Gives the seconds from its
// start to the menu, to the end of the dictionary's download and to the word, and whether the game showed
// that it waited for its words.
export async function firstWord(phone) {
  const started = Date.now();
  const since = () => (Date.now() - started) / 1000;
  let words;
  phone.page.on('requestfinished', (request) => {
    if (/\/czech\.spread\?/.test(request.url())) words ??= since();
  });
  await phone.page.goto(phone.rig.url);
  await phone.clip('mcUpdate.btn2');
  const menu = since();
  await phone.tap('mcUpdate.btn2');
  await phone.openGame('g9');
  await phone.tap(`g9.${g9.modes.relax}`);
  const {waited} = await phone.until('the wait for the words, or play', (tree) => {
    const waiting = tree.clips.some((clip) => clip.path.endsWith('.mcWordsWait'));
    const playing = tree.clips.some((clip) => clip.path.endsWith('.L1') && clip.touch);
    return (waiting || playing) && {waited: waiting};
  });
  if (waited) await phone.shot('words-on-mobile-data');
  await phone.clip('L1', (tile) => tile.touch);
  await g9.playWords(phone, (await g9.findWords(phone)).slice(0, 1));
  return {menu, words, word: since(), waited};
}
