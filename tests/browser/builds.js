// Builds of the site that a secure rig serves, and what the browser keeps of them.

import {execFileSync} from 'node:child_process';
import {appendFileSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {patienceMs} from './rig.js';

const source = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));

// The name of the cache that the site's service worker fills.
export const buildOf = (site) => readFileSync(join(site, 'service-worker.js'), 'utf8').match(/'(verbolina-\w+)'/)[1];

// Once the page's worker has kept this build whole, and no other.
export async function kept(phone, build) {
  const keeps = () => phone.page.evaluate(async (build) => {
    const names = await caches.keys();
    const worker = (await navigator.serviceWorker.getRegistration())?.active;
    return worker?.state === 'activated' && names.length === 1 && names[0] === build;
  }, build);
  for (const deadline = Date.now() + patienceMs; !await keeps();) {
    if (Date.now() > deadline) throw new Error(`never kept ${build} alone`);
    await phone.page.waitForTimeout(100);
  }
}

// Makes the site anew around a program that marks the page as `window[mark]`, and returns the new build.
export function changeBuild(site, mark) {
  appendFileSync(join(site, 'verbolina.js'), `\nwindow.${mark} = true;\n`);
  execFileSync('cmake', [`-DPAGE=${source('src/platform/web/page')}`, `-DSITE=${site}`, '-P',
                         source('cmake/web_page.cmake')]);
  return buildOf(site);
}

