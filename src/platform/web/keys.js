mergeInto(LibraryManager.library, {
  // A hardware keyboard.
  $Keys__deps: ['$Inbox', '$Loop'],
  $Keys: {
    codes: {Escape: 0, ContextMenu: 1, BrowserSearch: 2, Backspace: 3, Enter: 4},  // as `Key`

    listen: function () {
      Loop.on(window, 'keydown', (event) => {
        const shortcut = (event.ctrlKey || event.metaKey) && !event.getModifierState('AltGraph');
        if (shortcut || event.isComposing) return;
        const named = event.key in Keys.codes;
        if (!named && Array.from(event.key).length !== 1) return;
        event.preventDefault();
        if (!named) Keys.type(event.key);
        else if (!event.repeat || event.key === 'Backspace') Keys.press(event.key);
      });
    },

    press: function (name) {
      Loop.deliver(() => _web_key(Keys.codes[name]));
    },

    type: function (text) {
      Loop.deliver(() => {
        Inbox.putText(text);
        _web_type();
      });
    },
  },

  // A phone's keyboard names no keys; it edits a field. So it gets an unseen one, padded with spaces to have
  // something to erase, and each edit is passed on as erasing and typing.
  $PhoneKeyboard__deps: ['$Keys', '$Loop'],
  $PhoneKeyboard: {
    text: '',

    listen: function () {
      const field = Module.page.keyboard;
      Loop.on(field, 'input', PhoneKeyboard.passOnEdit);
      Loop.on(field, 'keydown', (event) => event.key === 'Enter' && field.blur());
    },

    show: function () {
      Module.page.keyboard.focus({preventScroll: true});
      PhoneKeyboard.pad();
    },

    pad: function () {
      const field = Module.page.keyboard;
      field.value = PhoneKeyboard.text = ' '.repeat(64);
      field.setSelectionRange(field.value.length, field.value.length);
    },

    passOnEdit: function () {
      const before = Array.from(PhoneKeyboard.text);
      const after = Array.from(PhoneKeyboard.text = Module.page.keyboard.value);
      while (before.length && before[0] === after[0]) before.shift(), after.shift();
      while (before.length && before[before.length - 1] === after[after.length - 1]) before.pop(), after.pop();
      before.forEach(() => Keys.press('Backspace'));
      if (after.length) Keys.type(after.join(''));
      if (!PhoneKeyboard.text) PhoneKeyboard.pad();
    },
  },

  js_showKeyboard__deps: ['$PhoneKeyboard', '$Pointer'],
  js_showKeyboard: function (shown) {
    Pointer.inGesture(shown ? PhoneKeyboard.show : () => Module.page.keyboard.blur());
  },

  // The browser's and the phone's Back. The app stands on a history entry of its own: a step back off it is
  // the key, and is undone by a step forward. Pushing a new entry instead would make Chrome skip them all.
  $BackButton__deps: ['$Keys', '$Loop'],
  $BackButton: {
    entry: 'verbolina',
    armed: false,

    listen: function () {
      BackButton.armed = history.state === BackButton.entry;
      Loop.on(window, 'popstate', (event) => {
        if (event.state === BackButton.entry) return;
        Keys.press('Escape');
        if (Loop.running) history.forward();
      });
    },

    // Only within a gesture, or the browser skips the entry.
    arm: function () {
      if (!BackButton.armed) history.pushState(BackButton.entry, '');
      BackButton.armed = true;
    },

    // After Back this leaves the page; after a quit button it steps off the entry, so that the next Back does.
    leave: function () {
      if (BackButton.armed) history.back();
    },
  },
});
