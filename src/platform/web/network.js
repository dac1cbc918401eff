const LibraryNetwork = {
  $Transfers__deps: ['$Inbox', '$Loop', '$Painter'],
  $Transfers: {
    open: {},  // the AbortController of each, by its address
    lastImage: 0,

    // `fetchIt(signal)` promises a value, which `handOver` turns into the result for C++.
    start: function (transfer, timeoutMs, fetchIt, handOver) {
      const control = Transfers.open[transfer] = new AbortController();
      const timeout = setTimeout(() => control.abort(), timeoutMs);
      fetchIt(control.signal).catch(() => null).then((value) => {
        clearTimeout(timeout);
        control.abort();
        Loop.deliver(() => {
          // Once cancelled, the address may already belong to another transfer.
          if (Transfers.open[transfer] === control) _web_finishTransfer(transfer, value ? handOver(value) : 0);
        });
      });
    },

    download: async function (url, base, options, maxBytes) {
      const address = new URL(url, base);
      if (!['http:', 'https:'].includes(address.protocol)) throw new Error('not a web address');
      const response = await fetch(address, options);
      if (!response.ok) throw new Error('refused');
      let received = 0;
      return Module.page.readBody(response, (bytes) => {
        received += bytes;
        if (received > maxBytes) throw new Error('too long');
      });
    },

    decode: async function (bytes, maxSide) {
      const signatures = [[0x89, 0x50, 0x4E, 0x47], [0xFF, 0xD8, 0xFF]];
      if (!signatures.some((signature) => signature.every((byte, i) => bytes[i] === byte)))
        throw new Error('neither PNG nor JPEG');

      // An image element learns its size without unpacking the pixels.
      const image = new Image();
      image.src = URL.createObjectURL(new Blob([bytes]));
      await new Promise((settled) => image.onload = image.onerror = settled);
      URL.revokeObjectURL(image.src);
      if (Math.max(image.naturalWidth, image.naturalHeight) > maxSide) throw new Error('too large');
      return createImageBitmap(image);
    },
  },

  js_send: function (transfer, url, form, timeoutMs, maxBytes) {
    // A browser follows a 301, 302 or 303 with an empty GET, and tells no script which it met, so a send that
    // is redirected at all has not been sent.
    const options = !form ? {cache: 'no-store'} : {
      method: 'POST',
      headers: {'Content-Type': 'application/x-www-form-urlencoded'},
      body: UTF8ToString(form),
      redirect: 'error',
    };
    const fetchIt = (signal) =>
      Transfers.download(UTF8ToString(url), location.href, Object.assign(options, {signal}), maxBytes);
    Transfers.start(transfer, timeoutMs, fetchIt, (bytes) => {
      Inbox.put(bytes);
      return 1;
    });
  },

  js_loadImage: function (transfer, url, timeoutMs, maxBytes, maxSide) {
    const fetchIt = (signal) => Transfers.download(UTF8ToString(url), undefined, {signal}, maxBytes)
      .then((bytes) => Transfers.decode(bytes, maxSide));
    Transfers.start(transfer, timeoutMs, fetchIt, (image) => {
      Painter.images[++Transfers.lastImage] = image;
      return Transfers.lastImage;
    });
  },

  js_cancel: function (transfer) {
    Transfers.open[transfer].abort();
    delete Transfers.open[transfer];
  },
};

autoAddDeps(LibraryNetwork, '$Transfers');
mergeInto(LibraryManager.library, LibraryNetwork);
