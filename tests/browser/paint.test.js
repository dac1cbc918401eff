// Every game in turn, apart from the app's other tests so that the two run side by side.
import assert from 'node:assert/strict';
import {describe} from 'node:test';

import {dealBoard, waysToBoard} from './games.js';
import {onRig} from './phone.js';

// Each frame paints only what changed, so what the canvas keeps must be what a whole frame paints, but for the
// smoothing of a few edge pixels where a frame's box cut them: a stale tile or letter differs in thousands of
// colours by far more.
const staleColours = (phone) => phone.page.evaluate(async () => {
  const canvas = document.querySelector('canvas');
  const pixels = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const kept = pixels();
  // As when the browser has dropped the canvas's picture.
  canvas.dispatchEvent(new Event('contextrestored'));
  for (const _ of [1, 2]) await new Promise(requestAnimationFrame);
  const whole = pixels();
  let changed = 0;
  for (let i = 0; i < whole.length; ++i) changed += Math.abs(whole[i] - kept[i]) > 64;
  return changed;
});

describe('the app on a phone, in every game', () => {
  const {onPhone} = onRig();

  onPhone('opens all sixteen games, deals their boards and paints them the same in part as whole', async (phone) => {
    await phone.visit();
    for (const module of Object.keys(waysToBoard)) {
      // A new canvas must measure its letters as a fresh page does: those of the game's screens, and those
      // that its clock and score show under the finger.
      await phone.turn();
      await dealBoard(phone, module);
      await phone.turn();
      // Long enough for a clock to change a few times, g1's after its count-down too.
      await phone.stir(4000);
      // The clock stops, and all that moves stands still once the lifted finger has had its frame.
      await phone.setHidden(true);
      await phone.page.waitForTimeout(500);
      const stale = await staleColours(phone);
      assert.ok(stale < 100, `${module}: ${stale} colours stale`);
      await phone.setHidden(false);
      await phone.leaveGame();
    }
  });
});
