// Where storage is forbidden, even naming `localStorage` throws.
mergeInto(LibraryManager.library, {
  js_readRecord__deps: ['$Inbox'],
  js_readRecord: function (key) {
    try {
      const text = localStorage.getItem(UTF8ToString(key));
      if (text !== null) Inbox.putText(text);
      return text !== null;
    } catch (forbidden) {
      return false;
    }
  },

  js_writeRecord: function (key, text) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return true;
    } catch (fullOrForbidden) {
      return false;
    }
  },
});
