import assert from 'node:assert/strict';
import {once} from 'node:events';
import {appendFileSync, readFileSync} from 'node:fs';
import {createServer as createHttpServer} from 'node:http';
import {createServer} from 'node:net';
import {extname, join} from 'node:path';
import {describe} from 'node:test';

import {buildOf, changeBuild, kept} from './builds.js';
import * as g9 from './g9.js';
import {dealBoard, waysToBoard} from './games.js';
import {onRig} from './phone.js';

// Starts again from what the browser kept, or from the server, up to the menu.
async function restart(phone, url = phone.page.url()) {
  await phone.page.goto(url);
  await phone.screen(null, 'menu');
}

// Ways in which the network is lost once a start has the page: every other request finds no server, or each
// file breaks off halfway, or the server stops this many milliseconds after the page.
const losses = ['refused', 'cut', 50];

// In the rig's place, a server of its site that answers the page and then fails in one of these ways.
async function lostAfterThePage(rig, loss) {
  const types = {'.js': 'text/javascript', '.json': 'application/manifest+json', '.png': 'image/png'};
  const sockets = new Set();
  let stopping, pages = 0;
  const server = createHttpServer((request, response) => {
    const name = new URL(request.url, rig.url).pathname.slice(1) || 'index.html';
    const page = name === 'index.html';
    if (!page && loss === 'refused') return request.socket.destroy();
    const body = readFileSync(join(rig.site, name));
    const type = types[extname(name)] ?? (page ? 'text/html' : 'application/octet-stream');
    response.writeHead(200, {'Content-Type': type, 'Content-Length': body.length, 'Cache-Control': 'no-cache'});
    if (page) {
      pages += 1;
      response.end(body);
      if (typeof loss === 'number') response.on('finish', () => stopping ??= setTimeout(stop, loss));
    } else {
      // Until the server stops, unless it breaks off at once.
      response.write(body.subarray(0, body.length / 2), () => loss === 'cut' && request.socket.destroy());
    }
  });
  server.on('connection', (socket) => sockets.add(socket));
  const stopped = new Promise((resolve) => server.on('close', resolve));
  const stop = () => {
    server.close();
    sockets.forEach((socket) => socket.destroy());
  };
  server.listen(new URL(rig.url).port, '127.0.0.1');
  await once(server, 'listening');
  // Ends the server, and tells how many times it gave the page.
  return async () => {
    stop();
    await stopped;
    return pages;
  };
}

describe('the app without a network', () => {
  const {onPhone} = onRig({secure: true});

  onPhone('starts and plays offline after one visit, sends once back online, ' +
          'and takes a new build', async (phone, rig) => {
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
  });

  onPhone('starts the kept build when a new one cannot be downloaded, ' +
          'and takes the new one at a later start', async (phone, rig) => {
    // The new build's files, and the browser's check for a newer worker, cannot be had.
    phone.mayFail = (url) => new URL(url).origin === new URL(rig.url).origin;
    await phone.visit();
    await kept(phone, buildOf(rig.site));
    const build = changeBuild(rig.site, 'unreachedBuild');

    await rig.stopServer();
    for (const loss of losses) {
      const stop = await lostAfterThePage(rig, loss);
      let pages;
      try {
        await restart(phone);
        await phone.shot(`kept-build-${loss}`);
        assert.equal(await phone.page.evaluate(() => window.unreachedBuild), undefined);
        assert.equal(phone.page.url(), rig.url);
        await phone.openGame('g9');
      } finally {
        pages = await stop();
      }
      assert.ok(pages > 0, 'the new build\'s page came');
    }

    await rig.startServer();
    await restart(phone);
    assert.ok(await phone.page.evaluate(() => window.unreachedBuild));
    await kept(phone, build);
  });

  onPhone('keeps its build whole when the server moves on while it is being kept', async (phone, rig) => {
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
  });
});
