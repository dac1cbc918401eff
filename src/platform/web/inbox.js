// The scripts of this folder are Emscripten libraries. C++ calls their `js_` functions, and they call its `web_`
// functions; a `$Name` is a global `Name`. Debian's Emscripten wants members written `name: function () {}`,
// and knows neither `?.` nor `{...spread}`.
mergeInto(LibraryManager.library, {
  $Inbox: {
    put: function (bytes) {
      // Reserving may grow the memory, which replaces HEAPU8.
      const address = _web_reserveInbox(bytes.length);
      HEAPU8.set(bytes, address);
    },

    putText: function (text) {
      Inbox.put(new TextEncoder().encode(text));
    },
  },
});
