import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {cpSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const built = (name) => fileURLToPath(new URL(`../../build/${name}`, import.meta.url));

// Only a hang should reach this, however busy the machine is.
export const patienceMs = 120_000;

// The built server with an empty leaderboard, and a browser.
//
// By default the page is reached under a name other than localhost, so that it gets only what plain http gets
// on a home network. A `secure` rig serves a copy of the site on localhost, where the browser keeps the app
// for starts without a network; its `site` can be changed, and its server stopped and started again.
export async function startRig({secure = false} = {}) {
  const data = mkdtempSync(join(tmpdir(), 'verbolina-browser-'));
  let program = built('verbolina-server');
  let site = built('web');
  if (secure) {
    // The server serves the folder web/ beside itself.
    site = join(data, 'web');
    cpSync(built('web'), site, {recursive: true});
    cpSync(program, program = join(data, 'verbolina-server'));
  }
  const browser = await chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim(),
    args: ['--host-resolver-rules=MAP verbolina.test 127.0.0.1', '--no-proxy-server'],
    timeout: patienceMs,
  });

  let server;
  const serve = async (port) => {
    server = spawn(program, ['--listen', `127.0.0.1:${port}`, '--data', data],
                   {stdio: ['ignore', 'pipe', 'inherit']});
    const [greeting] = await once(createInterface(server.stdout), 'line', {signal: AbortSignal.timeout(patienceMs)});
    return greeting.match(/:(\d+)\//)[1];
  };
  process.on('exit', () => {
    server.kill();
    rmSync(data, {recursive: true, force: true});
  });
  const port = await serve(0);

  return {
    browser,
    site,
    url: `http://${secure ? 'localhost' : 'verbolina.test'}:${port}/`,

    // Those of the texts that the dictionary holds.
    realWords(texts) {
      const input = texts.map((text) => `word ${text.toLowerCase()}\n`).join('');
      const replies = execFileSync(built('verbolina-drive'), ['--data', join(data, 'drive')], {input});
      const valid = replies.toString().trim().split('\n').map((reply) => JSON.parse(reply).valid);
      return texts.filter((text, i) => valid[i]);
    },

    // The scores outlive the server.
    async stopServer() {
      const exit = once(server, 'exit');
      server.kill();
      await exit;
    },

    startServer: () => serve(port),

    async stop() {
      await browser.close();
      server.kill();
    },
  };
}
