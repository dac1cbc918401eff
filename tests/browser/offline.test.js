import assert from 'node:assert/strict';
import {once} from 'node:events';
import {appendFileSync, readFileSync} from 'node:fs';
import {createServer} from 'node:net';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';

import {buildOf, changeBuild, kept} from './builds.js';
import * as g9 from './g9.js';
import {dealBoard, waysToBoard} from './games.js';
import {Phone} from './phone.js';
import {startRig} from './rig.js';

// Starts again from what the browser kept, or from the server, up to the menu.
async function restart(phone, url = phone.page.url()) {
  await phone.page.goto(url);
  await phone.screen(null, 'menu');
}

describe('the app without a network', () => {
  let rig;
  before(async () => rig = await startRig({secure: true}));
  after(() => rig.stop());

  it('starts and plays offline after one visit, sends once back online, and takes a new build', () =>
    Phone.test(rig, async (phone) => {
      // Without a network, only the leaderboard's requests may fail.
      phone.mayFail = (url) => new URL(url).pathname.endsWith('.php');
      await phone.visit();
      await kept(phone, buildOf(rig.site));

      await phone.context.setOffline(true);
      await restart(phone);
      for (const module of Object.keys(waysToBoard)) {
        await dealBoard(phone, module);
        await phone.leaveGame();
      }
      const score = await g9.playToTheEnd(phone);
      await phone.tap('leader.btnSubmit');
      await phone.tap('consent.btnYes');
      await phone.shows('leader.tf_info', 'CHYBA :(');
      await phone.tap('leader.btnClose2');
      await phone.leaveGame();
      await phone.shows('tf_overall', `CELKEM BODŮ: ${score}`);
      await phone.tap('btnRes');
      await phone.shows('leader.mcLoading.tf', 'CHYBA :(\nŽEBŘÍČEK SE NEPODAŘILO NAČÍST');
      await phone.back();

      await phone.context.setOffline(false);
      await phone.tap('btnSubmit');
      await phone.tap('leader.btnSubmit');
      await phone.shows('tf_score', score);

      // From the home screen while the server is down.
      const manifest = new URL('manifest.json', rig.url);
      const home = new URL(JSON.parse(readFileSync(join(rig.site, 'manifest.json'), 'utf8')).start_url, manifest);
      await rig.stopServer();
      await restart(phone, home.href);
      await phone.shows('tf_overall', `CELKEM BODŮ: ${score}`);

      // And where the network takes the request and answers nothing, as on a train.
      const sockets = [];
      const silent = createServer((socket) => sockets.push(socket)).listen(new URL(rig.url).port, '127.0.0.1');
      await once(silent, 'listening');
      await restart(phone, home.href);
      await phone.shows('tf_overall', `CELKEM BODŮ: ${score}`);
      assert.ok(sockets.length > 0);
      sockets.forEach((socket) => socket.destroy());
      await new Promise((closed) => silent.close(closed));
      await rig.startServer();

      const build = changeBuild(rig.site, 'newBuild');
      await restart(phone);
      assert.ok(await phone.page.evaluate(() => window.newBuild));
      await kept(phone, build);

      await phone.context.setOffline(true);
      await restart(phone);
      assert.ok(await phone.page.evaluate(() => window.newBuild));
      await phone.openGame('g9');
    }));

  it('keeps its build whole when the server moves on while it is being kept', () =>
    Phone.test(rig, async (phone) => {
      await phone.visit();
      const build = buildOf(rig.site);
      await kept(phone, build);

      // The next build's program is changed once more after the site is made, as by a server halfway through.
      changeBuild(rig.site, 'nextBuild');
      appendFileSync(join(rig.site, 'verbolina.js'), '\n');
      await restart(phone);
      const outcome = await phone.page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const found = new Promise((resolve) => registration.onupdatefound = () => resolve(registration.installing));
        const worker = registration.installing ?? (registration.update().catch(() => {}), await found);
        const ended = () => ['redundant', 'activated'].includes(worker.state);
        while (!ended()) await new Promise((resolve) => worker.onstatechange = resolve);
        return worker.state;
      });
      assert.equal(outcome, 'redundant');
      await kept(phone, build);

      await phone.context.setOffline(true);
      await restart(phone);
      assert.equal(await phone.page.evaluate(() => window.nextBuild), undefined);
      await phone.openGame('g9');
    }));
});
