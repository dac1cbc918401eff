#include "platform/web/canvas.h"

#include <algorithm>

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
double js_advance(char32_t character, Font font);
void js_drawText(const char* text, std::size_t bytes, double x, double y, Font font, double size,
                 std::uint32_t rgb, double alpha);
void js_drawImage(int id, double x, double y, double width, double height, double alpha);
void js_dropImage(int id);
}

namespace {

void trace(Rect rect, double radius) {
  const double width = std::max(rect.width, 0.0), height = std::max(rect.height, 0.0);
  js_traceRect(rect.x, rect.y, width, height, std::clamp(radius, 0.0, std::min(width, height) / 2));
}

}  // namespace

WebImage::~WebImage() { js_dropImage(id); }

double WebFonts::width(std::string_view text, Font font, double size) {
  double sum = 0;
  for (const char32_t character : decodeUtf8(text)) {
    const auto [entry, isNew] = advances.try_emplace({font, character});
    if (isNew) entry->second = js_advance(character, font);
    sum += entry->second;
  }
  return sum * size;
}

WebCanvas::WebCanvas(const Transform& stageToPixels, Color backdrop) : stageToPixels(stageToPixels) {
  js_clear(backdrop.rgb);
  // A mask on whole pixels needs no smoothing, which every shape under it would pay for.
  const Rect stage = stageToPixels.apply(stageArea);
  pushMask({std::round(stage.x), std::round(stage.y), std::round(stage.width), std::round(stage.height)}, 0);
  setTransform({});
}

WebCanvas::~WebCanvas() { popMask(); }

void WebCanvas::setTransform(const Transform& transform) {
  const auto [a, b, c, d, e, f] = stageToPixels * transform;
  js_setTransform(a, b, c, d, e, f);
}

void WebCanvas::pushMask(Rect rect, double radius) {
  trace(rect, radius);
  js_pushMask();
}

void WebCanvas::popMask() { js_popMask(); }

void WebCanvas::fillRect(Rect rect, double radius, Color color) {
  trace(rect, radius);
  js_fill(color.rgb, color.alpha);
}

void WebCanvas::strokeRect(Rect rect, double radius, double width, Color color) {
  trace(rect, radius);
  js_stroke(width, false, color.rgb, color.alpha);
}

void WebCanvas::fillPolygon(std::span<const Point> corners, Color color) {
  js_traceLine(corners.data(), corners.size());
  js_fill(color.rgb, color.alpha);
}

void WebCanvas::strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) {
  if (points.empty()) return;
  // Browsers disagree on whether a line of no length has ends.
  if (std::all_of(points.begin(), points.end(), [&](Point point) { return point == points[0]; }))
    return fillRect(Rect::around(points[0], width, width), cap == LineCap::round ? width : 0, color);
  js_traceLine(points.data(), points.size());
  js_stroke(width, cap == LineCap::round, color.rgb, color.alpha);
}

void WebCanvas::drawText(std::string_view text, Point start, Font font, double size, Color color) {
  js_drawText(text.data(), text.size(), start.x, start.y, font, size, color.rgb, color.alpha);
}

void WebCanvas::drawImage(const Image& image, Rect rect, double alpha) {
  js_drawImage(static_cast<const WebImage&>(image).id, rect.x, rect.y, rect.width, rect.height, alpha);
}

}  // namespace verbolina::web
