import {join} from 'node:path';
import {after, before, it} from 'node:test';

import {patienceMs, startRig} from './rig.js';

const stage = {width: 390, height: 694};

const lastClip = (tree, names) => tree.clips.findLast((clip) => `.${clip.path}`.endsWith(`.${names}`));

// A touch phone with a fresh browser profile. It sees the app through `verbolina.tree()` and acts by touches.
export class Phone {
  errors = [];

  // Runs `test` on a phone of its own, which must end without a console error.
  static async test(rig, test) {
    const phone = await Phone.start(rig);
    try {
      // The app draws its seed from here; a fixed one always deals words, in every tab.
      await phone.context.addInitScript(() => crypto.getRandomValues = (bytes) => bytes.fill(7));
      await test(phone);
      if (phone.errors.length) throw new Error(`console errors: ${phone.errors.join('; ')}`);
    } finally {
      await phone.context.close();
    }
  }

  static async start(rig) {
    const context = await rig.browser.newContext(
        {viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    context.setDefaultTimeout(patienceMs);
    return Phone.tab(rig, context, []);
  }

  // Another tab of this phone's browser, whose console errors count as the phone's own.
  newTab() {
    return Phone.tab(this.rig, this.context, this.errors);
  }

  static async tab(rig, context, errors) {
    const phone = new Phone();
    Object.assign(phone, {rig, context, errors});
    phone.page = await context.newPage();
    phone.devtools = await phone.context.newCDPSession(phone.page);
    phone.page.on('pageerror', (error) => phone.errors.push(String(error)));
    phone.page.on('console', (message) => {
      const failed = message.text().startsWith('Failed to load resource');
      if (message.type() === 'error' && !(failed && phone.mayFail(message.location().url)))
        phone.errors.push(message.text());
    });
    return phone;
  }

  // Where the browser reports a request that found no server, and the app says so itself.
  mayFail = () => false;

  // A first visit, up to the menu.
  async visit() {
    await this.page.goto(this.rig.url);
    await this.tap('mcUpdate.btn2');
    await this.gone('mcUpdate');
  }

  // A finger that sweeps round the middle of the board for `ms` and lifts now and then, so that it both drags
  // and taps.
  async stir(ms) {
    const touch = (type, ...touchPoints) => this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
    const at = (step) => ({x: 195 + 120 * Math.cos(step / 9), y: 500 + 110 * Math.sin(step / 7)});
    for (let step = 0, end = Date.now() + ms; Date.now() < end;) {
      await touch('touchStart', at(step));
      for (let move = 0; move < 15; ++move) await touch('touchMove', at(++step));
      await touch('touchEnd');
    }
  }

  // As of the next frame; empty until the app runs, and while the page starts another.
  async tree() {
    const json = await this.page.evaluate(async () => {
      await new Promise(requestAnimationFrame);
      return window.verbolina?.tree();
    }).catch((error) => {
      if (!/context was destroyed/.test(error.message)) throw error;
    });
    return json ? JSON.parse(json) : {clips: []};
  }

  // With VERBOLINA_SHOTS set to a folder, a picture of the page there.
  async shot(name) {
    const folder = process.env.VERBOLINA_SHOTS;
    if (folder) await this.page.screenshot({path: join(folder, `browser-${name}.png`)});
  }

  // Waits until `look(tree)` gives something, and returns that.
  async until(what, look) {
    const deadline = Date.now() + patienceMs;
    for (;;) {
      const tree = await this.tree();
      const seen = look(tree);
      if (seen) return seen;
      if (Date.now() < deadline) continue;
      const texts = tree.clips.flatMap((clip) => clip.text || []).join(' | ');
      throw new Error(`never saw ${what}; ${tree.module}/${tree.screen} shows: ${texts}; errors: ${this.errors}`);
    }
  }

  screen(module, screen) {
    return this.until(`${module}/${screen}`, (tree) => tree.module === module && tree.screen === screen);
  }

  // The topmost clip whose path ends in these names, once it passes the check.
  clip(names, check = () => true) {
    return this.until(`${names} with ${check}`, (tree) => {
      const clip = lastClip(tree, names);
      return clip && check(clip) && clip;
    });
  }

  shows(names, text) {
    return this.until(`"${text}" in ${names}`, (tree) => lastClip(tree, names)?.text === text);
  }

  gone(names) {
    return this.until(`the end of ${names}`, (tree) => !lastClip(tree, names));
  }

  // Where the clip comes to rest, in the page's pixels. Worked out apart from the app's own fitting.
  async place(names) {
    let last;
    const {box} = await this.clip(names, (clip) => last === (last = String(clip.box)));
    const {width, height} = this.page.viewportSize();
    const scale = Math.min(width / stage.width, height / stage.height);
    return {
      x: width / 2 + (box[0] - stage.width / 2) * scale,
      y: height / 2 + (box[1] - stage.height / 2) * scale,
      width: box[2] * scale,
      height: box[3] * scale,
    };
  }

  async tap(names) {
    const {x, y, width, height} = await this.place(names);
    await this.aim(names);
    await this.page.touchscreen.tap(x + width / 2, y + height / 2);
  }

  // Waits, as a player does, until a screen that has just changed beneath the clip can be seen.
  async aim(names) {
    const {box} = await this.clip(names);
    const [x, y] = [box[0] + box[2] / 2, box[1] + box[3] / 2];
    // The app's clock moves only at its events, so a wait that it reports again unchanged is over.
    for (let before = 0; ;) {
      const ms = await this.page.evaluate(([x, y]) => window.verbolina.untilHeard(x, y), [x, y]);
      if (ms <= 0 || ms === before) break;
      await this.page.waitForTimeout(ms + 20);
      before = ms;
    }
  }

  // The browser's Back, which the app answers and then undoes.
  async back() {
    await this.page.goBack();
    await this.page.waitForFunction(() => history.state);
  }

  // As when the address bar hides and shows again, and the phone is turned and back: each time the canvas
  // takes a new size, the app draws a frame on it.
  async turn() {
    const {width, height} = this.page.viewportSize();
    for (const size of [[width, height - 1], [width, height], [height, width], [width, height]]) {
      await this.page.setViewportSize({width: size[0], height: size[1]});
      await this.page.waitForFunction((size) => {
        const canvas = document.querySelector('canvas');
        const [width, height] = size.map((side) => Math.round(side * devicePixelRatio));
        return canvas.width === width && canvas.height === height;
      }, size);
    }
  }

  // Playwright's pages are never really hidden.
  setHidden(hidden) {
    return this.page.evaluate((state) => {
      Object.defineProperty(document, 'visibilityState', {value: state, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden ? 'hidden' : 'visible');
  }

  async openGame(module) {
    await this.tap(`mcIcons.${module}`);
    await this.until(module, (tree) => tree.module === module);
  }

  async leaveGame() {
    await this.back();
    await this.tap('mcExit.btn1');
    await this.screen(null, 'menu');
  }
}

// One rig for the tests of the enclosing `describe`. `onPhone` adds a test that runs on a fresh phone and is
// given the rig too.
export function onRig(options) {
  const suite = {
    onPhone: (name, test) => it(name, () => Phone.test(suite.rig, (phone) => test(phone, suite.rig))),
  };
  before(async () => suite.rig = await startRig(options));
  after(() => suite.rig.stop());
  return suite;
}
