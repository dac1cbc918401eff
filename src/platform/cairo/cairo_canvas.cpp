/*
 * Draws frames into an image surface by two routes: pixman writes upright shapes on whole pixels
 * straight into the memory, and cairo takes what is turned, squeezed, stroked or otherwise unfit
 * for that. Both work on the same pixels, so each direct write is reported to cairo. A frame runs
 * from `beginFrame`, which makes the context and the outermost mask, to `endFrame`, which takes
 * that mask off; drawing belongs between them. Shapes come in local units and are placed by the
 * transform set last.
 */
#include "platform/cairo/cairo_canvas.h"

#include <algorithm>
#include <numbers>

#include "platform/cairo/typefaces.h"
#include "platform/utf8.h"

namespace verbolina {
namespace {

// In pixels, at one byte each: a stencil at this limit takes about 40 kB of a cache that holds
// about a megabyte.
constexpr double maxStencilArea = 200 * 200;

// A radius may not exceed half the shorter side: 10 on a box of 30 by 12 becomes 6. A negative one
// becomes 0.
double fittedRadius(Rect rect, double radius) {
  return std::max(0.0, std::min({radius, rect.width / 2, rect.height / 2}));
}

void addBox(cairo_t* cr, Rect rect) { cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height); }

void addRounded(cairo_t* cr, Rect rect, double radius) {
  radius = fittedRadius(rect, radius);
  if (radius == 0) return addBox(cr, rect);
  constexpr double quarter = std::numbers::pi / 2;
  const Rect centres = rect.inset(radius);
  // Without this, cairo would draw a line from the current point, such as the corner of a box
  // added just before, to the start of the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, centres.right(), centres.bottom(), radius, 0, quarter);
  cairo_arc(cr, centres.x, centres.bottom(), radius, quarter, 2 * quarter);
  cairo_arc(cr, centres.x, centres.y, radius, 2 * quarter, 3 * quarter);
  cairo_arc(cr, centres.right(), centres.y, radius, 3 * quarter, 4 * quarter);
  cairo_close_path(cr);
}

void addPoints(cairo_t* cr, std::span<const Point> points) {
  // On an empty path the first cairo_line_to acts as a move, so the first point needs no case of
  // its own.
  for (const Point point : points) cairo_line_to(cr, point.x, point.y);
}

Surface newSurface(cairo_format_t format, double width, double height) {
  return Surface(cairo_image_surface_create(format, static_cast<int>(width), static_cast<int>(height)));
}

Stencil roundedStencil(double width, double height, double radius) {
  // Cairo clears a new image surface, and a new context paints in opaque black, so the fill leaves
  // exactly the shape's coverage in the alpha bytes.
  Surface coverage = newSurface(CAIRO_FORMAT_A8, width, height);
  const Context context(cairo_create(coverage.get()));
  addRounded(context.get(), {0, 0, width, height}, radius);
  cairo_fill(context.get());
  return {std::move(coverage)};
}

// Sixteen bits a channel, premultiplied.
pixman_color_t pixmanColor(Color color) {
  const auto channel = [&](double value) {
    return static_cast<std::uint16_t>(std::lround(value * color.alpha));
  };
  // The factor 257 spreads a byte over sixteen bits: 0xFF becomes 0xFFFF, and at half alpha 32768.
  return {channel((color.rgb >> 16 & 0xFF) * 257), channel((color.rgb >> 8 & 0xFF) * 257),
          channel((color.rgb & 0xFF) * 257), channel(65535)};
}

// The copy keeps its place: as a source at the origin, it lies where it was taken from.
Surface copySquare(cairo_surface_t* source, Point origin, double side) {
  Surface copy = newSurface(CAIRO_FORMAT_RGB24, side, side);
  // With the origin at (40, 30), the point (40, 30) falls on pixel (0, 0) of the copy, both when
  // it is painted here and when it later serves as a source.
  cairo_surface_set_device_offset(copy.get(), -origin.x, -origin.y);
  const Context context(cairo_create(copy.get()));
  cairo_set_source_surface(context.get(), source, 0, 0);
  cairo_paint(context.get());
  return copy;
}

}  // namespace

// `pixels` is a second view of the surface's own memory, not a copy, so `surface` must be
// initialised before it and outlive it; the order of the members sees to both. The typefaces are
// borrowed and must outlive the canvas.
CairoCanvas::CairoCanvas(Typefaces& typefaces, Surface target)
    : typefaces(typefaces),
      surface(std::move(target)),
      pixels(pixman_image_create_bits(
          PIXMAN_x8r8g8b8, cairo_image_surface_get_width(surface.get()),
          cairo_image_surface_get_height(surface.get()),
          reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
          cairo_image_surface_get_stride(surface.get()))),
      stageToPixels(fitStage(cairo_image_surface_get_width(surface.get()),
                             cairo_image_surface_get_height(surface.get()))) {}

// A context that has met an error draws nothing more, so none is kept beyond its frame.
void CairoCanvas::beginFrame(Color backdrop) {
  context.reset(cr = cairo_create(surface.get()));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(backdrop.rgb);
  cairo_paint(cr);
  // The backdrop has covered the whole surface by now; the mask keeps what follows within the
  // stage. The transform goes first, because `pushMask` places the stage with it and it still
  // holds the last frame's.
  setTransform({});
  pushMask(stageArea, 0);
}

void CairoCanvas::endFrame() {
  // This is the mask from `beginFrame`, so those pushed since must all have been popped.
  popMask();
  cairo_surface_flush(surface.get());
}

void CairoCanvas::setTransform(const Transform& transform) { toPixels = stageToPixels * transform; }

// Mirrored and unequally scaled axes still count as upright. A quarter turn does not, though its
// rectangles stay parallel to the axes.
bool CairoCanvas::upright() const { return toPixels.b == 0 && toPixels.c == 0; }

// A matrix that cannot be inverted would put the cairo context into an error state and lose the
// rest of the frame, so shapes squeezed to nothing are passed over. One sum serves for the
// finiteness test, since an infinity or NaN in a term carries through it.
bool CairoCanvas::drawable() const {
  const double areaScale = std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c);
  return areaScale > 1e-9 && std::isfinite(areaScale + toPixels.e + toPixels.f);
}

// Cairo's own transform stays the identity, except during `draw`.
void CairoCanvas::inLocalUnits(auto draw) {
  if (!drawable()) return;
  const cairo_matrix_t matrix{toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.e, toPixels.f};
  cairo_set_matrix(cr, &matrix);
  draw();
  cairo_identity_matrix(cr);
}

void CairoCanvas::setColor(Color newColor) {
  // The pixman fill is dropped only on a change, so a run of glyphs in one colour shares it.
  // Cairo's source is set regardless: a new frame's context starts with its own, and cairo_restore
  // brings back an older one.
  if (newColor.rgb != color.rgb || newColor.alpha != color.alpha) solid.reset();
  color = newColor;
  const auto channel = [&](int shift) { return (color.rgb >> shift & 0xFF) / 255.0; };
  cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), color.alpha);
}

// Square shapes round each edge, so that neighbours meet; rounded ones keep their size wherever they are.
CairoCanvas::Slab CairoCanvas::snap(Rect rect, double radius) const {
  const Rect exact = toPixels.apply(rect);
  const double x = std::round(exact.x), y = std::round(exact.y);
  // Take two shapes 10.4 wide, at 0 and at 10.4. Square ones get edges at 0, 10 and 21, so they
  // are 10 and 11 wide without a gap; rounded ones are both 10 wide.
  const Rect box = radius > 0 ? Rect{x, y, std::round(exact.width), std::round(exact.height)}
                              : Rect{x, y, std::round(exact.right()) - x, std::round(exact.bottom()) - y};
  // The radius goes in half pixels, 3.3 becoming 3.5, so that nearly equal ones share a cached
  // stencil.
  return {box, fittedRadius(box, std::round(2 * radius * std::abs(toPixels.a)) / 2)};
}

void CairoCanvas::pushMask(Rect rect, double radius) {
  cairo_save(cr);
  // Copied before `emplace_back`, which may move the masks in memory.
  const Rect outer = masks.empty()
                         ? Rect{0, 0, static_cast<double>(cairo_image_surface_get_width(surface.get())),
                                static_cast<double>(cairo_image_surface_get_height(surface.get()))}
                         : masks.back().clip;
  Mask& mask = masks.emplace_back();
  // The first two branches leave the new mask's radius at 0, so no corners are saved, and its clip
  // empty, so that drawing inside it goes through cairo. An empty box as clip path shuts
  // everything out.
  if (rect.empty() || !drawable()) {
    addBox(cr, {});
  } else if (!upright()) {
    // Cairo keeps a finished path in pixels, so its shape survives the return to the identity
    // before the clip.
    inLocalUnits([&] { addRounded(cr, rect, radius); });
  } else {
    mask.slab = snap(rect, radius);
    // Inside a turned mask `outer` is empty, so this is too, and the pixman route stays closed at
    // every depth.
    mask.clip = intersect(outer, mask.slab.box);
    addBox(cr, mask.slab.box);
  }
  cairo_clip(cr);

  const double side = std::ceil(mask.slab.radius);
  if (side == 0) return;
  // The copies must be made now, while the corners still show what lies beneath the masked
  // drawing.
  for (const double x : {mask.slab.box.x, mask.slab.box.right() - side}) {
    for (const double y : {mask.slab.box.y, mask.slab.box.bottom() - side}) {
      mask.corners.push_back(copySquare(surface.get(), {x, y}, side));
    }
  }
}

void CairoCanvas::popMask() {
  const Mask& mask = masks.back();
  // By the even-odd rule, the box with the rounded outline inside it leaves just the slivers at
  // the corners. Each copy is transparent beyond its own square, so one pass puts back one corner.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (const Surface& corner : mask.corners) {
    cairo_set_source_surface(cr, corner.get(), 0, 0);
    addBox(cr, mask.slab.box);
    addRounded(cr, mask.slab.box, mask.slab.radius);
    cairo_fill(cr);
  }
  // Undoes the save in `pushMask`: the outer clip returns, and so do the fill rule and the source
  // changed above.
  cairo_restore(cr);
  masks.pop_back();
}

void CairoCanvas::stamp(const Stencil& stencil, Point pen) {
  cairo_surface_t* const coverage = stencil.coverage.get();
  if (!coverage) return;
  const Point corner{pen.x + stencil.left, pen.y + stencil.top};
  const Rect whole{0, 0, double(cairo_image_surface_get_width(coverage)),
                   double(cairo_image_surface_get_height(coverage))};
  // Both routes use the colour last given to `setColor`: pixman by way of `ink`, cairo as its
  // source.
  if (!composeDirectly(coverage, whole, corner)) cairo_mask_surface(cr, coverage, corner.x, corner.y);
}

// Whether pixman may draw straight into the surface: cairo spends longer setting up a small shape than pixman
// takes to draw it. Under a mask that is not upright only cairo knows what is open.
bool CairoCanvas::plainClip(Point corner) const {
  return !masks.empty() && !masks.back().clip.empty() && corner.x == std::round(corner.x) &&
         corner.y == std::round(corner.y);
}

pixman_image_t* CairoCanvas::ink() {
  if (!solid) {
    const pixman_color_t premultiplied = pixmanColor(color);
    solid.reset(pixman_image_create_solid_fill(&premultiplied));
  }
  return solid.get();
}

// Puts `part` of the coverage, in the current colour, with its corner at `corner`.
bool CairoCanvas::composeDirectly(cairo_surface_t* coverage, Rect part, Point corner) {
  if (!plainClip(corner)) return false;
  const Rect shown = intersect(masks.back().clip, part.moved(corner.x - part.x, corner.y - part.y));
  // A shape that is wholly masked counts as drawn, which spares the caller the slower route.
  if (shown.empty()) return true;
  const PixmanImage shape(pixman_image_create_bits(
      PIXMAN_a8, cairo_image_surface_get_width(coverage), cairo_image_surface_get_height(coverage),
      reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(coverage)),
      cairo_image_surface_get_stride(coverage)));
  const int x = int(shown.x), y = int(shown.y), width = int(shown.width), height = int(shown.height);
  // The offset into the coverage is measured from where its own origin would fall. A part at x 4,
  // put at 20, sets that origin at 16; if the clip begins at 22, reading starts at column 6.
  pixman_image_composite32(PIXMAN_OP_OVER, ink(), shape.get(), pixels.get(), 0, 0, x - int(corner.x - part.x),
                           y - int(corner.y - part.y), x, y, width, height);
  cairo_surface_mark_dirty_rectangle(surface.get(), x, y, width, height);
  return true;
}

// An opaque slab is solid but for its corners, and filling is many times faster than stamping. The corners
// are the quarters of a slab just large enough to hold them.
bool CairoCanvas::fillOpaqueSlab(Slab slab) {
  const Rect box = slab.box;
  const double side = std::ceil(slab.radius);
  // The corner squares must not overlap: a radius of 3.5 needs squares of 4, so a box 7 wide is
  // refused. So is a translucent colour, because PIXMAN_OP_SRC below replaces what is there
  // instead of blending.
  if (color.alpha < 1 || !plainClip(box.origin()) || 2 * side > box.width || 2 * side > box.height)
    return false;
  // On a box of 20 by 10 with corners of 3, these are a middle band of 20 by 4 and two of 14 by 3
  // between the corners.
  const Rect bands[] = {box.inset(0, side),
                        {box.x + side, box.y, box.width - 2 * side, side},
                        {box.x + side, box.bottom() - side, box.width - 2 * side, side}};
  std::vector<pixman_box32_t> solidParts;
  for (const Rect band : bands) {
    const Rect shown = intersect(masks.back().clip, band);
    if (!shown.empty())
      solidParts.push_back({int(shown.x), int(shown.y), int(shown.right()), int(shown.bottom())});
  }
  const pixman_color_t opaque = pixmanColor(color);
  pixman_image_fill_boxes(PIXMAN_OP_SRC, pixels.get(), &opaque, int(solidParts.size()), solidParts.data());
  for (const pixman_box32_t& part : solidParts)
    cairo_surface_mark_dirty_rectangle(surface.get(), part.x1, part.y1, part.x2 - part.x1, part.y2 - part.y1);
  if (side == 0) return true;

  const auto make = [&] { return roundedStencil(2 * side, 2 * side, slab.radius); };
  // One stencil serves all slabs of this radius, whatever their size. The pointer holds through
  // the loops, as nothing in them asks `slabs` for another.
  cairo_surface_t* const corners = slabs.get({2 * side, 2 * side, slab.radius}, make).coverage.get();
  for (const double x : {0.0, side}) {
    for (const double y : {0.0, side}) {
      const Point at{x == 0 ? box.x : box.right() - side, y == 0 ? box.y : box.bottom() - side};
      // This cannot refuse: `plainClip` has passed for the box, and `side` is a whole number.
      composeDirectly(corners, {x, y, side, side}, at);
    }
  }
  return true;
}

void CairoCanvas::fillSlab(Slab slab) {
  const Rect box = slab.box;
  const double radius = slab.radius;
  if (fillOpaqueSlab(slab)) return;
  // What gets here is translucent, too tight for its corners or without a plain clip. Small
  // rounded slabs are stamped; square or large ones are filled as paths.
  if (radius > 0 && box.width * box.height <= maxStencilArea) {
    const auto make = [&] { return roundedStencil(box.width, box.height, radius); };
    return stamp(slabs.get({box.width, box.height, radius}, make), box.origin());
  }
  addRounded(cr, box, radius);
  cairo_fill(cr);
}

void CairoCanvas::fillRect(Rect rect, double radius, Color color) {
  if (rect.empty() || !drawable()) return;
  setColor(color);
  // Rounding would lose a hairline, and misshape the corners of what is squeezed.
  const bool even = radius <= 0 || std::abs(toPixels.a) == std::abs(toPixels.d);
  // `snap` scales the radius by the horizontal factor alone, hence the demand for equal scales
  // when there is one.
  const Slab slab = snap(rect, radius);
  if (upright() && even && !slab.box.empty()) return fillSlab(slab);
  // Turned and squeezed shapes are mostly in motion; their coarser edge is hard to see at double scale and
  // takes a fifth off the busiest frames.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  inLocalUnits([&] {
    addRounded(cr, rect, radius);
    cairo_fill(cr);
  });
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

void CairoCanvas::strokeRect(Rect rect, double radius, double width, Color color) {
  setColor(color);
  inLocalUnits([&] {
    addRounded(cr, rect, radius);
    // The width counts in local units because the matrix is still in force when the stroke is
    // made; half of it falls outside the rectangle.
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  });
}

void CairoCanvas::fillPolygon(std::span<const Point> corners, Color color) {
  setColor(color);
  inLocalUnits([&] {
    addPoints(cr, corners);
    cairo_fill(cr);
  });
}

void CairoCanvas::strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) {
  if (points.empty()) return;
  // A line without length, or a single point, becomes a dot of `width` by `width`. For a round cap
  // the radius asked for is too large on purpose: it is cut to half the side, which gives a
  // circle.
  if (std::ranges::count(points, points.front()) == std::ssize(points)) {
    return fillRect(Rect::around(points.front(), width, width), cap == LineCap::round ? width : 0, color);
  }
  setColor(color);
  inLocalUnits([&] {
    addPoints(cr, points);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, cap == LineCap::round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
    cairo_stroke(cr);
  });
}

void CairoCanvas::drawText(std::string_view text, Point start, Font font, double size, Color color) {
  if (!drawable()) return;
  setColor(color);
  for (const char32_t character : decodeUtf8(text)) {
    const auto shown = typefaces.shown(font, character);
    if (!shown) continue;
    const auto glyph =
        typefaces.glyph(font, *shown, toPixels * Transform{size, 0, 0, size, start.x, start.y});
    stamp(glyph.stencil, glyph.pen);
    // The pen moves on unrounded, so the snapping of single glyphs does not add up along the line.
    // A character that cannot be shown takes no room.
    start.x += size * typefaces.advance(font, *shown);
  }
}

void CairoCanvas::drawImage(const Image& image, Rect rect, double alpha) {
  if (rect.empty()) return;
  // The cast is unchecked: the image must be a `CairoImage`, as `decodeImage` makes them.
  cairo_surface_t* const source = static_cast<const CairoImage&>(image).surface.get();
  inLocalUnits([&] {
    cairo_save(cr);
    addBox(cr, rect);
    cairo_clip(cr);
    cairo_translate(cr, rect.x, rect.y);
    cairo_scale(cr, rect.width / cairo_image_surface_get_width(source),
                rect.height / cairo_image_surface_get_height(source));
    cairo_set_source_surface(cr, source, 0, 0);
    // Padding repeats the edge pixels, so a scaled image does not fade at its border. It also
    // paints without end, which is why the clip to `rect` is needed.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  });
}

}  // namespace verbolina
