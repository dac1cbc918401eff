mergeInto(LibraryManager.library, {
  $Pointer__deps: ['$Loop', '$Mixer', '$BackButton'],
  $Pointer: {
    kinds: {down: 0, move: 1, up: 2, leave: 3},  // as `PointerEvent::Kind`
    held: null,  // the event that pressed, until its release
    waiting: [],

    listen: function () {
      const canvas = Module.page.canvas;
      Loop.on(canvas, 'pointerdown', Pointer.press);
      Loop.on(canvas, 'pointermove', Pointer.move);
      Loop.on(canvas, 'pointerup', Pointer.release);
      Loop.on(canvas, 'pointercancel', Pointer.leave);
      Loop.on(canvas, 'pointerleave', (event) => event.pointerType !== 'touch' && Pointer.leave(event));
      Loop.on(canvas, 'wheel', Pointer.wheel);
      // No scrolling, zooming, magnifier or menu, and the focus stays with the keyboard. These outlive the app,
      // so that the touch which quits it does not go on to click the closed screen.
      for (const type of ['touchstart', 'mousedown', 'wheel', 'contextmenu'])
        canvas.addEventListener(type, (event) => event.cancelable && event.preventDefault(), {passive: false});
    },

    // A browser opens a tab, a sheet or a keyboard only for a gesture, and a touch becomes one as it ends.
    inGesture: function (action) {
      if (Pointer.held && Pointer.held.pointerType !== 'mouse') Pointer.waiting.push(action);
      else action();
    },

    counts: function (event) {
      return Pointer.held ? event.pointerId === Pointer.held.pointerId : event.pointerType !== 'touch';
    },

    press: function (event) {
      if (!event.isPrimary || event.button !== 0) return;
      if (Pointer.held) Pointer.leave(Pointer.held);
      Pointer.held = event;
      event.target.setPointerCapture(event.pointerId);
      Pointer.inGesture(Mixer.unlock);
      Pointer.inGesture(BackButton.arm);
      Pointer.send('down', event);
    },

    // A quick stroke crosses tiles between two frames, so every sample is passed on.
    move: function (event) {
      if (!Pointer.counts(event)) return;
      const samples = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
      for (const sample of samples.length ? samples : [event]) Pointer.send('move', sample);
    },

    release: function (event) {
      if (!Pointer.held || !Pointer.counts(event)) return;
      Pointer.held = null;
      for (const action of Pointer.waiting.splice(0)) action();
      Pointer.send('up', event);
    },

    leave: function (event) {
      if (!Pointer.counts(event)) return;
      Pointer.held = null;
      Pointer.waiting = [];
      Pointer.send('leave', event);
    },

    send: function (kind, event) {
      const finger = event.pointerType === 'touch';
      const [x, y] = Pointer.pixels(event);
      Loop.deliver(() => _web_pointer(Pointer.kinds[kind], x, y, finger));
    },

    wheel: function (event) {
      const unit = [1, 32, innerHeight][event.deltaMode];  // pixels, lines, pages
      const [x, y] = Pointer.pixels(event);
      Loop.deliver(() => _web_wheel(x, y, event.deltaY * unit * devicePixelRatio));
    },

    pixels: function (event) {
      return [event.clientX * devicePixelRatio, event.clientY * devicePixelRatio];
    },
  },
});
