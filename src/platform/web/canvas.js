const LibraryCanvas = {
  $Painter__postset: 'Painter.context = Module.page.canvas.getContext("2d");',
  $Painter: {
    context: null,
    images: {},
    // The lines of text, under their numbers.
    texts: [],
    // In the order of `Font`.
    families: ['verbolina-plain', 'verbolina-bold', 'verbolina-icons'],
    // What the context was last given. It would parse the same font or colour all over again.
    given: {},
    // What it was given at each `save`, which its `restore` brings back.
    saved: [],

    // A canvas given a new size, or a context restored after a loss, is set back to the defaults, its font
    // among them; a letter measured in that font would keep its wrong width for as long as the page is open.
    forget: function () {
      Painter.given = {};
    },

    useFont: function (font, size) {
      if (Painter.given.font === font && Painter.given.size === size) return;
      Object.assign(Painter.given, {font, size});
      Painter.context.font = `${size}px ${Painter.families[font]}, sans-serif`;
    },

    useColor: function (style, rgb, alpha) {
      if (Painter.given[style] !== rgb) Painter.context[style] = '#' + rgb.toString(16).padStart(6, '0');
      Painter.given[style] = rgb;
      Painter.useAlpha(alpha);
    },

    // The canvas would ignore a value out of range and keep the last shape's.
    useAlpha: function (alpha) {
      Painter.context.globalAlpha = Math.min(Math.max(alpha, 0), 1);
    },
  },

  js_clear: function (rgb) {
    const context = Painter.context;
    Painter.given = {};
    context.resetTransform();
    context.lineJoin = 'round';
    context.textRendering = 'geometricPrecision';
    context.imageSmoothingQuality = 'high';
    Painter.useColor('fillStyle', rgb, 1);
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
  },

  js_setTransform: function (a, b, c, d, e, f) {
    Painter.context.setTransform(a, b, c, d, e, f);
  },

  js_traceRect: function (x, y, width, height, radius) {
    Painter.context.beginPath();
    if (radius > 0) Painter.context.roundRect(x, y, width, height, radius);
    else Painter.context.rect(x, y, width, height);
  },

  js_traceLine: function (points, count) {
    const numbers = new Float64Array(HEAPU8.buffer, points, 2 * count);
    Painter.context.beginPath();
    for (let i = 0; i < numbers.length; i += 2) Painter.context.lineTo(numbers[i], numbers[i + 1]);
  },

  js_fill: function (rgb, alpha) {
    Painter.useColor('fillStyle', rgb, alpha);
    Painter.context.fill();
  },

  js_stroke: function (width, roundEnds, rgb, alpha) {
    if (width <= 0) return;
    Painter.useColor('strokeStyle', rgb, alpha);
    Painter.context.lineWidth = width;
    Painter.context.lineCap = roundEnds ? 'round' : 'square';
    Painter.context.stroke();
  },

  js_pushMask: function () {
    Painter.context.save();
    Painter.saved.push(Object.assign({}, Painter.given));
    Painter.context.clip();
  },

  js_popMask: function () {
    Painter.context.restore();
    Painter.given = Painter.saved.pop();
  },

  js_advance: function (character, font, size) {
    Painter.context.textRendering = 'geometricPrecision';
    Painter.useFont(font, size);
    return Painter.context.measureText(String.fromCodePoint(character)).width;
  },

  js_keepText: function (id, text, bytes) {
    Painter.texts[id] = UTF8ToString(text, bytes);
  },

  js_forgetTexts: function () {
    Painter.texts = [];
  },

  js_drawText: function (id, font, size, rgb, alpha) {
    Painter.useFont(font, size);
    Painter.useColor('fillStyle', rgb, alpha);
    Painter.context.fillText(Painter.texts[id], 0, 0);
  },

  js_drawImage: function (id, x, y, width, height, alpha) {
    Painter.useAlpha(alpha);
    Painter.context.drawImage(Painter.images[id], x, y, width, height);
  },

  js_dropImage: function (id) {
    delete Painter.images[id];
  },
};

autoAddDeps(LibraryCanvas, '$Painter');
mergeInto(LibraryManager.library, LibraryCanvas);
