const LibraryDevice = {
  js_shareBySheet: function (subject, text) {
    if (!navigator.share) return false;
    const shared = {title: UTF8ToString(subject), text: UTF8ToString(text)};
    // Closing the sheet counts as a failure.
    Pointer.inGesture(() => navigator.share(shared).catch(() => {}));
    return true;
  },

  // By a selection, because a page on plain http has no `navigator.clipboard`.
  js_copy: function (text) {
    const field = document.createElement('textarea');
    Object.assign(field, {value: UTF8ToString(text), readOnly: true, className: 'unseen'});
    Pointer.inGesture(() => {
      document.body.append(field);
      field.select();
      document.execCommand('copy');
      field.remove();
    });
  },

  js_openTab: function (url) {
    const address = UTF8ToString(url);
    Pointer.inGesture(() => window.open(address, '_blank', 'noopener'));
  },

  // Without its query and fragment, which are this visit's own.
  js_pageAddress__deps: ['$Inbox'],
  js_pageAddress: function () {
    Inbox.putText(location.origin + location.pathname);
  },

  js_debug: function (line) {
    console.debug(UTF8ToString(line));
  },
};

autoAddDeps(LibraryDevice, '$Pointer');
mergeInto(LibraryManager.library, LibraryDevice);
