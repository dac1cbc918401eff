import assert from 'node:assert/strict';
import {describe} from 'node:test';

import {buildOf, kept} from './builds.js';
import * as g9 from './g9.js';
import {firstWord, onMobileData} from './mobile.js';
import {onRig} from './phone.js';

describe('a first visit on mobile data', () => {
  const {onPhone} = onRig({secure: true});

  onPhone('reaches the menu before the words, plays g9 once they come, ' +
          'and keeps all for starts offline', async (phone, rig) => {
    await onMobileData(phone);
    const times = await firstWord(phone);
    console.log(`menu after ${times.menu.toFixed(2)} s, the words after ${times.words?.toFixed(2)} s, ` +
                `a word played after ${times.word.toFixed(2)} s; the game waited: ${times.waited}`);
    assert.ok(times.menu < times.words, 'the menu waited for the words');

    await kept(phone, buildOf(rig.site));
    await phone.context.setOffline(true);
    await phone.page.reload();
    await phone.screen(null, 'menu');
    await g9.startGame(phone, g9.modes.clock);
  });
});
