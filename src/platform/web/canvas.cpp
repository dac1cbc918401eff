#include "platform/web/canvas.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "platform/glyphs.h"
#include "platform/utf8.h"

namespace verbolina::web {

extern "C" {
void js_clear(std::uint32_t rgb);
void js_setTransform(double a, double b, double c, double d, double e, double f);
void js_traceRect(double x, double y, double width, double height, double radius);
void js_traceLine(const Point* points, std::size_t count);
void js_fill(std::uint32_t rgb, double alpha);
void js_stroke(double width, bool roundEnds, std::uint32_t rgb, double alpha);
void js_pushMask();
void js_popMask();
double js_advance(char32_t character, Font font, double size);
void js_keepText(int id, const char* text, std::size_t bytes);
void js_forgetTexts();
void js_drawText(int id, Font font, double size, std::uint32_t rgb, double alpha);
void js_drawImage(int id, double x, double y, double width, double height, double alpha);
void js_dropImage(int id);
}

namespace {

// Text is set at this one size and scaled, since a change of font is slow and small sizes are hinted.
constexpr double textSize = 100;

void pass(const Transform& t) { js_setTransform(t.a, t.b, t.c, t.d, t.e, t.f); }

// The characters of the page's fonts: the subsets that the site is built with, less U+FFFD, which Inter
// lacks.
bool fontHas(Font font, char32_t character) {
  static constexpr std::array<std::pair<char32_t, char32_t>, 7> latin{{{0x20, 0x7E},
                                                                       {0xA0, 0x17F},
                                                                       {0x2010, 0x2027},
                                                                       {0x2030, 0x203A},
                                                                       {0x20AC, 0x20AC},
                                                                       {0x2190, 0x2195},
                                                                       {0x2212, 0x2212}}};
  if (font == Font::icons) return 0xE000 <= character && character <= 0xF8FF;
  return std::any_of(latin.begin(), latin.end(), [character](const auto& range) {
    return range.first <= character && character <= range.second;
  });
}

std::optional<char32_t> shown(Font font, char32_t character) {
  return shownAs(character, [font](char32_t each) { return fontHas(font, each); });
}

// A mask on whole pixels needs no smoothing, which every shape under it would pay for.
Rect onWholePixels(Rect rect) {
  return {std::round(rect.x), std::round(rect.y), std::round(rect.width), std::round(rect.height)};
}

// The number under which the page keeps a line as it is drawn in `font`. Every frame draws the same lines
// again, and passing each anew, a letter at a time, cost more than drawing it.
int keptText(std::string_view text, Font font) {
  // Far more than a screen shows; a clock or a score makes new lines for as long as the app runs.
  constexpr std::size_t most = 4096;
  static std::unordered_map<std::string, int> kept;
  std::string key(1, static_cast<char>(font));
  key += text;
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() >= most) {
    kept.clear();
    js_forgetTexts();
  }
  std::u32string drawn;
  for (const char32_t character : decodeUtf8(text)) {
    if (const auto each = shown(font, character)) drawn += *each;
  }
  const std::string line = encodeUtf8(drawn);
  const int id = static_cast<int>(kept.size());
  js_keepText(id, line.data(), line.size());
  kept.emplace(std::move(key), id);
  return id;
}

}  // namespace

WebImage::~WebImage() { js_dropImage(id); }

double WebFonts::width(std::string_view text, Font font, double size) {
  double sum = 0;
  for (const char32_t character : decodeUtf8(text)) {
    const auto [entry, isNew] =
        advances.try_emplace(std::uint64_t{static_cast<std::uint32_t>(font)} << 32 | character);
    if (isNew) {
      const auto drawn = shown(font, character);
      entry->second = drawn ? js_advance(*drawn, font, textSize) / textSize : 0;
    }
    sum += entry->second;
  }
  return sum * size;
}

WebCanvas::WebCanvas(const Transform& stageToPixels, Color backdrop, Rect region)
    : stageToPixels(stageToPixels) {
  pushMask(region, 0);
  js_clear(backdrop.rgb);
  pushMask(onWholePixels(stageToPixels.apply(stageArea)), 0);
  setTransform({});
  blank = backdrop;
}

WebCanvas::~WebCanvas() {
  popMask();
  popMask();
}

void WebCanvas::setTransform(const Transform& transform) {
  toPixels = stageToPixels * transform;
  transformPassed = false;
}

void WebCanvas::passTransform() {
  blank.reset();
  if (!std::exchange(transformPassed, true)) pass(toPixels);
}

void WebCanvas::trace(Rect rect, double radius) {
  passTransform();
  const double width = std::max(rect.width, 0.0), height = std::max(rect.height, 0.0);
  js_traceRect(rect.x, rect.y, width, height, std::clamp(radius, 0.0, std::min(width, height) / 2));
}

void WebCanvas::trace(std::span<const Point> points) {
  passTransform();
  js_traceLine(points.data(), points.size());
}

void WebCanvas::pushMask(Rect rect, double radius) {
  trace(rect, radius);
  js_pushMask();
}

void WebCanvas::popMask() { js_popMask(); }

void WebCanvas::fillRect(Rect rect, double radius, Color color) {
  if (color == blank) return;
  trace(rect, radius);
  js_fill(color.rgb, color.alpha);
}

void WebCanvas::strokeRect(Rect rect, double radius, double width, Color color) {
  trace(rect, radius);
  js_stroke(width, false, color.rgb, color.alpha);
}

void WebCanvas::fillPolygon(std::span<const Point> corners, Color color) {
  trace(corners);
  js_fill(color.rgb, color.alpha);
}

void WebCanvas::strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) {
  if (points.empty()) return;
  // Browsers disagree on whether a line of no length has ends.
  if (std::all_of(points.begin(), points.end(), [&](Point point) { return point == points[0]; }))
    return fillRect(Rect::around(points[0], width, width), cap == LineCap::round ? width : 0, color);
  trace(points);
  js_stroke(width, cap == LineCap::round, color.rgb, color.alpha);
}

void WebCanvas::drawText(std::string_view text, Point start, Font font, double size, Color color) {
  if (text.empty()) return;
  blank.reset();
  transformPassed = false;
  pass(toPixels * Transform{size / textSize, 0, 0, size / textSize, start.x, start.y});
  js_drawText(keptText(text, font), font, textSize, color.rgb, color.alpha);
}

void WebCanvas::drawImage(const Image& image, Rect rect, double alpha) {
  passTransform();
  js_drawImage(static_cast<const WebImage&>(image).id, rect.x, rect.y, rect.width, rect.height, alpha);
}

}  // namespace verbolina::web
