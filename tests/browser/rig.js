import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const program = (name) => fileURLToPath(new URL(`../../build/${name}`, import.meta.url));

// Only a hang should reach this, however busy the machine is.
export const patienceMs = 120_000;

// The built server with an empty leaderboard, and a browser. The page is reached under a name other than
// localhost, so that it gets only what plain http gets on a home network.
export async function startRig() {
  const data = mkdtempSync(join(tmpdir(), 'verbolina-browser-'));
  const browser = await chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim(),
    args: ['--host-resolver-rules=MAP verbolina.test 127.0.0.1', '--no-proxy-server'],
    timeout: patienceMs,
  });
  const server = spawn(program('verbolina-server'), ['--listen', '127.0.0.1:0', '--data', data],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  process.on('exit', () => {
    server.kill();
    rmSync(data, {recursive: true, force: true});
  });
  const [greeting] = await once(createInterface(server.stdout), 'line', {signal: AbortSignal.timeout(patienceMs)});

  return {
    browser,
    url: `http://verbolina.test:${greeting.match(/:(\d+)\//)[1]}/`,

    // Those of the texts that the dictionary holds.
    realWords(texts) {
      const input = texts.map((text) => `word ${text.toLowerCase()}\n`).join('');
      const replies = execFileSync(program('verbolina-drive'), ['--data', join(data, 'drive')], {input});
      const valid = replies.toString().trim().split('\n').map((reply) => JSON.parse(reply).valid);
      return texts.filter((text, i) => valid[i]);
    },

    async stop() {
      await browser.close();
      server.kill();
    },
  };
}
