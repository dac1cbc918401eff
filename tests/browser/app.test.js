import assert from 'node:assert/strict';
import {describe, it} from 'node:test';

import * as g9 from './g9.js';
import {dealBoard} from './games.js';
import {onRig, Phone} from './phone.js';

describe('the app on a phone', () => {
  const suite = onRig();
  const {onPhone} = suite;

  onPhone('plays a game, sends the score and keeps the total', async (phone) => {
    await phone.visit();
    const score = await g9.playToTheEnd(phone);

    // A phone's keyboard edits the focused field without naming keys; a hardware keyboard names them.
    await phone.tap('leader.tf_name');
    await phone.page.waitForFunction(() => document.activeElement.tagName === 'INPUT');
    for (const _ of 'GUEST') await phone.page.evaluate(() => document.execCommand('delete'));
    await phone.devtools.send('Input.imeSetComposition', {text: 'evx', selectionStart: 3, selectionEnd: 3});
    await phone.devtools.send('Input.insertText', {text: 'eva'});
    for (const key of ['7', '8', 'Backspace']) await phone.page.keyboard.press(key);
    await phone.shows('leader.tf_name', 'eva7');

    await phone.tap('leader.btnSubmit');
    await phone.tap('consent.btnYes');
    await phone.shows('tf_nick', 'EVA7');
    await phone.shows('tf_score', score);

    await phone.page.reload();
    await phone.shows('tf_overall', `CELKEM BODŮ: ${score}`);
  });

  onPhone('takes Back as its key until nothing is left to close, and then leaves', async (phone) => {
    await phone.visit();
    await phone.tap('btnRes');
    await phone.clip('leader');
    await phone.back();
    await phone.gone('leader');

    await phone.openGame('g9');
    await phone.page.keyboard.press('Escape');
    await phone.tap('mcExit.btn2');
    await phone.gone('mcExit');
    await phone.leaveGame();

    await phone.page.evaluate(() => history.back());
    await phone.page.waitForURL('about:blank');
  });

  onPhone('shows a closed screen after Quit, from which it starts again', async (phone) => {
    await phone.visit();
    await phone.tap('btnMenu.btnClose');
    await phone.tap('btnMenu.btnQuit');
    await phone.page.waitForFunction(() => history.state === null);
    await Promise.all([phone.page.waitForEvent('load'), phone.page.getByText('HRÁT ZNOVU').tap()]);
    await phone.openGame('g9');
  });

  onPhone('stops the clock in a hidden tab', async (phone) => {
    await phone.visit();
    await g9.startGame(phone, g9.modes.clock);
    await phone.setHidden(true);
    const {text: seconds} = await phone.clip('tf_limit');
    await phone.page.waitForTimeout(2500);
    assert.equal((await phone.clip('tf_limit')).text, seconds);
    await phone.setHidden(false);
    await phone.clip('tf_limit', (clock) => Number(clock.text) < seconds);
  });

  onPhone('sounds once touched, and shares by the clipboard or the sheet', async (phone) => {
    await phone.page.addInitScript(() => {
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function(...times) {
        window.heard = this.buffer.getChannelData(0).some((sample) => sample !== 0) && this.context;
        start.apply(this, times);
      };
      document.addEventListener('copy', () => window.copied = document.activeElement.value);
    });
    await phone.visit();
    await phone.tap('btnSharee');
    await phone.page.waitForFunction(() => /verbolin/i.test(window.copied));
    // The page itself is shared, since a friend plays there at once.
    const page = await phone.page.evaluate(() => location.origin + location.pathname);
    assert.equal(await phone.page.evaluate(() => window.copied), `Mrkni na Verbolinu! Stahuj zdarma: ${page}`);
    await phone.page.evaluate(() => void (navigator.share = async ({text}) => window.shared = text));
    await phone.tap('btnSharee');
    await phone.page.waitForFunction(() => window.shared === window.copied);

    await g9.startGame(phone, g9.modes.relax);
    await phone.page.waitForFunction(() => window.heard?.state === 'running');
  });

  onPhone('fits the stage to any screen, at its full resolution', async (phone) => {
    await phone.visit();
    for (const [width, height] of [[360, 640], [844, 390], [820, 1180]]) {
      await phone.page.setViewportSize({width, height});
      const icon = await phone.place('mcIcons.g1');
      await phone.page.waitForFunction(([width, x, y]) => {
        const canvas = document.querySelector('canvas');
        const [red, green, blue] = canvas.getContext('2d').getImageData(2 * x, 2 * y, 1, 1).data;
        return canvas.width === 2 * width && (red << 16 | green << 8 | blue) === 0xFFC93C;
      }, [width, icon.x + icon.width * 0.08, icon.y + icon.height / 2]);
      await phone.openGame('g9');
      await phone.leaveGame();
    }
  });

  // A browser follows a 302 or 303 with an empty GET, which a captive portal may well answer with 200.
  onPhone('counts a send that is redirected as not sent', async (phone) => {
    // The browser reports the redirect that it refuses to follow.
    phone.mayFail = (url) => url.endsWith('/moved');
    await phone.visit();
    const score = await g9.playToTheEnd(phone);
    await phone.back();
    await phone.leaveGame();
    await phone.page.route(/\/moved$/, (route) => route.fulfill({body: 'ok=1'}));
    for (const status of [302, 303]) {
      await phone.page.route(/\/submitAir\.php$/, (route) => route.fulfill({status, headers: {location: '/moved'}}));
      await phone.tap('btnSubmit');
      await phone.tap('leader.btnSubmit');
      if (status === 302) await phone.tap('consent.btnYes');
      await phone.shows('tf_info', 'CHYBA :(');
      await phone.tap('btnClose2');
      await phone.clip('btnSubmit');
      await phone.page.unroute(/\/submitAir\.php$/);
    }
    await phone.tap('btnSubmit');
    await phone.tap('leader.btnSubmit');
    await phone.shows('tf_score', score);
  });

  const brokenStores = {
    forbidden: () => Object.defineProperty(window, 'localStorage', {get() { throw new Error('forbidden'); }}),
    full: () => Storage.prototype.setItem = () => { throw new Error('full'); },
  };
  for (const [state, breakStore] of Object.entries(brokenStores)) {
    onPhone(`plays with its storage ${state}`, async (phone) => {
      await phone.page.addInitScript(breakStore);
      await phone.visit();
      const score = await g9.playToTheEnd(phone);
      await phone.back();
      await phone.leaveGame();
      await phone.shows('tf_overall', `CELKEM BODŮ: ${score}`);
    });
  }

  onPhone('tells when its storage is full, and keeps the session once it has room', async (phone) => {
    await phone.visit();
    await phone.page.evaluate(() => {
      for (let size = 1 << 20, n = 0; size > 0; size >>= 1) {
        try {
          for (;;) localStorage.setItem(`filler${n++}`, 'x'.repeat(size));
        } catch (full) {
          // On with smaller pieces.
        }
      }
    });
    await g9.startGame(phone, g9.modes.relax);
    await phone.shows('mcStorage.tf', 'POSTUP SE TEĎ NEUKLÁDÁ');
    const shots = process.env.VERBOLINA_SHOTS;
    if (shots) await phone.page.screenshot({path: `${shots}/browser-storage-full.png`});
    const score = await g9.playWords(phone, (await g9.findWords(phone)).slice(0, 2));
    await phone.tap('game.btnExit');
    await phone.shows('leader.score', score);
    await phone.back();
    // Back on the menu would leave what the store holds back.
    await phone.leaveGame();
    await phone.back();
    await phone.clip('mcLeave.tf_lost', (text) => text.text.endsWith(`PŘIJDEŠ O ${score} BODŮ.`));
    // Once it has faded in.
    await phone.page.waitForTimeout(200);
    await phone.shot('leave-storage-full');
    await phone.tap('mcLeave.btnStay');
    await phone.gone('mcLeave');

    await phone.page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('filler'))
        .forEach((key) => localStorage.removeItem(key)));
    await phone.page.reload();
    await phone.shows('tf_overall', `CELKEM BODŮ: ${score}`);
  });

  onPhone('keeps what two tabs earn in turn, and every open tab shows the total', async (phone, rig) => {
    await phone.visit();
    const other = await phone.newTab();
    await other.page.goto(rig.url);
    await other.screen(null, 'menu');
    let total = 0;
    for (const tab of [phone, other]) {
      // A tab behind another gets no frames.
      await tab.page.bringToFront();
      total += Number(await g9.playToTheEnd(tab));
      await tab.back();
      await tab.leaveGame();
      await tab.shows('tf_overall', `CELKEM BODŮ: ${total}`);
    }
    // While it stays behind, and has no frames: what the other tab wrote shows there by itself.
    await phone.page.waitForFunction((text) => JSON.parse(window.verbolina.tree()).clips.some(
        (clip) => clip.path.endsWith('tf_overall') && clip.text === text), `CELKEM BODŮ: ${total}`, {polling: 100});
    const third = await phone.newTab();
    await third.page.goto(rig.url);
    await third.shows('tf_overall', `CELKEM BODŮ: ${total}`);
  });

  onPhone('completes at its next start the records of an event that a closed page left half-written', async (phone) => {
    await phone.visit();
    await g9.startGame(phone, g9.modes.relax);
    const score = await g9.playWords(phone, (await g9.findWords(phone)).slice(0, 2));
    // The page goes down after the first record of the game's end.
    await phone.page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      let records = 0;
      Storage.prototype.setItem = function (key, text) {
        if (key !== 'verbolina/batch' && ++records > 1) throw new Error('closed');
        setItem.call(this, key, text);
      };
    });
    await phone.tap('game.btnExit');
    await phone.shows('leader.score', score);
    const left = await phone.page.evaluate(() => JSON.parse(localStorage.getItem('verbolina/batch')));
    assert.ok(left.some(([key]) => key === 'verbolina/host/verbolina'), JSON.stringify(left));

    await phone.page.reload();
    await phone.shows('tf_overall', `CELKEM BODŮ: ${score}`);
    assert.deepEqual(await phone.page.evaluate(
        (left) => left.filter(([key, text]) => localStorage.getItem(key) !== text), left), []);
    assert.equal(await phone.page.evaluate(() => localStorage.getItem('verbolina/batch')), null);
  });

  onPhone('applies of a journal that a page left only its own records that read as records', async (phone) => {
    await phone.visit();
    const profile = JSON.stringify({nick: 'EVA', score: 500, best: 0, consent: 1, rated: 0, update15: 1});
    const journals = [
      JSON.stringify([
        ['other-app/settings', '{"theme":"dark"}'],
        ['verbolina/host/verbolina', '{"nick":"GUEST","score":'],
        ['verbolina/g9/jollimock', '[39]'],
        ['verbolina/batch', '[]'],
        ['verbolina/g9/nothing', null],
        'verbolina/g9/jollimock',
        ['verbolina/g9/jollimock', '{"total":39}'],
      ]),
      '[["verbolina/host/verbolina", "{\\"score\\": 0}"]',
      '{"verbolina/host/verbolina": "{}"}',
    ];
    for (const journal of journals) {
      await phone.page.evaluate(([profile, journal]) => {
        localStorage.clear();
        localStorage.setItem('verbolina/host/verbolina', profile);
        localStorage.setItem('other-app/settings', 'its own');
        localStorage.setItem('verbolina/batch', journal);
      }, [profile, journal]);
      await phone.page.reload();
      await phone.shows('tf_overall', 'CELKEM BODŮ: 500');
      const stored = await phone.page.evaluate(() => ({...localStorage}));
      assert.equal(stored['other-app/settings'], 'its own', journal);
      assert.equal(JSON.parse(stored['verbolina/host/verbolina']).nick, 'EVA', journal);
      assert.equal(stored['verbolina/g9/jollimock'], journal === journals[0] ? '{"total":39}' : undefined);
      assert.equal(stored['verbolina/batch'], undefined, journal);
    }
  });

  onPhone('shows its progress, and offers a retry after a failed download', async (phone, rig) => {
    let hold;
    const held = new Promise((resolve) => hold = resolve);
    await phone.page.route(/\/verbolina\.wasm\?/, hold, {times: 1});
    await phone.page.goto(rig.url);
    await phone.page.waitForFunction(() => document.querySelector('progress').position > 0);
    assert.ok(await phone.page.getByRole('progressbar').isVisible());

    await (await held).abort();
    await phone.page.getByText('ZKONTROLUJ PŘIPOJENÍ K SÍTI.').waitFor();
    await phone.shot('failed-download');
    await phone.page.getByRole('button', {name: 'ZKUSIT ZNOVU'}).tap();
    await phone.tap('mcUpdate.btn2');
    phone.errors.length = 0;
    await phone.openGame('g9');
  });

  onPhone('blames no network for a download that the server refused', async (phone, rig) => {
    phone.mayFail = (url) => /\/verbolina\.wasm\?/.test(url);
    await phone.page.route(/\/verbolina\.wasm\?/, (route) => route.fulfill({status: 503, body: 'full\n'}), {times: 1});
    await phone.page.goto(rig.url);
    await phone.page.getByText('SERVER TEĎ HRU NEPOSLAL.').waitFor();
    assert.equal(await phone.page.getByText('ZKONTROLUJ PŘIPOJENÍ K SÍTI.').isVisible(), false);
    await phone.page.getByRole('button', {name: 'ZKUSIT ZNOVU'}).tap();
    await phone.tap('mcUpdate.btn2');
    phone.errors.length = 0;
  });

  onPhone('plays before its words have come, waits for them in a game, and downloads them again', async (phone) => {
    phone.mayFail = (url) => /\/czech\.spread\?/.test(url);
    const words = /\/czech\.spread\?/;
    let hold;
    const held = new Promise((resolve) => hold = resolve);
    await phone.page.route(words, hold, {times: 1});
    await phone.visit();
    await dealBoard(phone, 'g13');
    await phone.leaveGame();

    await phone.openGame('g9');
    await phone.tap(`g9.${g9.modes.relax}`);
    await phone.shows('mcWordsWait.tf', 'NAČÍTÁM SLOVA…');
    await phone.shot('words-coming');
    // The words break off halfway, and a server that refused them once is asked again.
    await phone.page.route(words, (route) => route.fulfill({status: 503, body: 'busy\n'}), {times: 1});
    await (await held).abort();
    await phone.shows('mcWordsWait.tf_note', 'SPOJENÍ SE PŘERUŠILO,\nZKOUŠÍM TO ZNOVU…');
    await phone.shot('words-broke-off');
    await phone.clip('L1', (tile) => tile.touch);
    assert.ok(await g9.playWords(phone, (await g9.findWords(phone)).slice(0, 1)) > 0);
  });

  // A friend who opened such an address would reach their own device.
  onPhone('places no share where its address is a loopback one', async (phone, rig) => {
    for (const host of ['localhost', '127.0.0.1']) {
      await phone.page.goto(rig.url.replace('verbolina.test', host));
      await phone.tap('mcUpdate.btn2');
      await phone.gone('mcUpdate');
      const paths = (await phone.tree()).clips.map((clip) => clip.path);
      assert.ok(paths.some((path) => path.endsWith('btnScreens')), host);
      assert.ok(!paths.some((path) => path.endsWith('btnSharee')), host);
    }
  });

  it('lets ten fresh phones at once reach the menu from one address', () =>
    Promise.all(Array.from({length: 10}, () => Phone.test(suite.rig, (phone) => phone.visit()))));
});
