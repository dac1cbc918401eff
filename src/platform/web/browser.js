// `Module.page` is what page/page.js hands to the program: its elements, its downloads and its curtain.
mergeInto(LibraryManager.library, {
  $Loop__deps: ['$BackButton', '$Painter'],
  $Loop: {
    running: false,
    exiting: false,
    active: true,
    clock: 0,
    frameRequest: 0,
    alarm: 0,
    listeners: null,
    stale: true,  // the canvas has lost its picture

    start: function () {
      Loop.running = true;
      Loop.clock = performance.now();
      Loop.listeners = new AbortController();
      const followVisibility = () => Loop.deliver(() => Loop.setActive(document.visibilityState === 'visible'));
      Loop.on(document, 'visibilitychange', followVisibility);
      Loop.on(window, 'pageshow', followVisibility);
      Loop.on(window, 'pagehide', () => Loop.deliver(() => Loop.setActive(false)));
      Loop.on(window, 'resize', Loop.wake);
      Loop.on(Module.page.canvas, 'contextrestored', () => Loop.deliver(() => Loop.stale = true));
      followVisibility();
    },

    // Listens until the app ends.
    on: function (target, type, handler) {
      target.addEventListener(type, handler, {passive: false, signal: Loop.listeners.signal});
    },

    // Hands an event to the app, whose clock is brought up to date first.
    deliver: function (event) {
      Loop.step(performance.now(), event);
      Loop.wake();
    },

    step: function (now, work) {
      if (!Loop.running) return;
      try {
        // A frame's time is that of its beginning, and can lie before the last event's.
        _web_advance(Math.max(now - Loop.clock, 0));
        Loop.clock = Math.max(now, Loop.clock);
        work();
        if (Loop.exiting) Loop.exit();
      } catch (error) {
        Loop.stop('broken');
        throw error;
      }
    },

    wake: function () {
      clearTimeout(Loop.alarm);
      if (Loop.running && !Loop.frameRequest) Loop.frameRequest = requestAnimationFrame(Loop.frame);
    },

    frame: function (now) {
      Loop.frameRequest = 0;
      Loop.step(now, () => {
        Loop.draw();
        const idleMs = Loop.active ? _web_idleFor() : Infinity;
        // A wait shorter than a frame would only miss the next one.
        if (idleMs < 17) Loop.wake();
        else if (idleMs < Infinity) Loop.alarm = setTimeout(Loop.wake, idleMs);
      });
    },

    draw: function () {
      const canvas = Module.page.canvas;
      // Not `clientWidth`, which is rounded: a canvas one pixel off is resampled, and blurs.
      const box = canvas.getBoundingClientRect();
      const [width, height] = [box.width, box.height].map((side) => Math.max(Math.round(side * devicePixelRatio), 1));
      if (width !== canvas.width || height !== canvas.height) {
        Object.assign(canvas, {width, height});
        Loop.stale = true;
      }
      if (Loop.stale) Painter.forget();
      if (Loop.stale || _web_needsDrawing()) _web_draw(width, height, Loop.stale);
      Loop.stale = false;
      canvas.style.cursor = _web_handCursor() ? 'pointer' : '';
    },

    setActive: function (active) {
      if (active !== Loop.active) _web_setActive(active);
      Loop.active = active;
    },

    exit: function () {
      Loop.setActive(false);
      Loop.stop('closed');
      BackButton.leave();
    },

    stop: function (reason) {
      Loop.running = false;
      Loop.listeners.abort();
      Module.page.showCurtain(reason);
    },
  },

  js_startLoop__deps: ['$Loop', '$Pointer', '$Keys', '$PhoneKeyboard', '$BackButton'],
  js_startLoop: function () {
    Module.page.showCurtain('none');
    Loop.start();
    for (const input of [Pointer, Keys, PhoneKeyboard, BackButton]) input.listen();
  },

  // The app ends once the event in which it asked is over.
  js_exit__deps: ['$Loop'],
  js_exit: function () {
    Loop.exiting = true;
  },

  js_takeFile__deps: ['$Inbox'],
  js_takeFile: function (name) {
    const file = UTF8ToString(name);
    Inbox.put(Module.page.files.get(file));
    Module.page.files.delete(file);
  },
});
