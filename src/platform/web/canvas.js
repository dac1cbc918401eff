const LibraryCanvas = {
  $Painter__postset: 'Painter.context = Module.page.canvas.getContext("2d");',
  $Painter: {
    context: null,
    images: {},
    // Text is set at this one size and scaled, since a change of font is slow and small sizes are hinted.
    textSize: 100,
    // In the order of `Font`.
    families: ['verbolina-plain', 'verbolina-bold', 'verbolina-icons'],

    useFont: function (font) {
      Painter.context.font = `${Painter.textSize}px ${Painter.families[font]}, sans-serif`;
    },

    useColor: function (style, rgb, alpha) {
      Painter.context[style] = '#' + rgb.toString(16).padStart(6, '0');
      Painter.useAlpha(alpha);
    },

    // The canvas would ignore a value out of range and keep the last shape's.
    useAlpha: function (alpha) {
      Painter.context.globalAlpha = Math.min(Math.max(alpha, 0), 1);
    },
  },

  js_clear: function (rgb) {
    const context = Painter.context;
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
    Painter.context.clip();
  },

  js_popMask: function () {
    Painter.context.restore();
  },

  js_advance: function (character, font) {
    Painter.context.textRendering = 'geometricPrecision';
    Painter.useFont(font);
    return Painter.context.measureText(String.fromCodePoint(character)).width / Painter.textSize;
  },

  js_drawText: function (text, bytes, x, y, font, size, rgb, alpha) {
    const context = Painter.context;
    const scale = size / Painter.textSize;
    Painter.useFont(font);
    Painter.useColor('fillStyle', rgb, alpha);
    context.save();
    context.transform(scale, 0, 0, scale, x, y);
    context.fillText(UTF8ToString(text, bytes), 0, 0);
    context.restore();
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
