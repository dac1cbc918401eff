/*
 * Combines rectangles and affine maps, and fits the stage to a screen with the map whose inverse
 * leads from screen positions back to stage units.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace verbolina {

Rect unite(Rect a, Rect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

Rect intersect(Rect a, Rect b) {
  const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const Rect both{x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
  // Rectangles that lie apart give a negative side here; all such results become the same zero
  // rectangle.
  return both.empty() ? Rect{} : both;
}

Rect Transform::apply(Rect rect) const {
  // Absolute values keep the sides positive when the map turns or mirrors: a quarter turn makes a
  // 10 by 4 box 4 by 10.
  return Rect::around(apply(rect.centre()), std::abs(a) * rect.width + std::abs(c) * rect.height,
                      std::abs(b) * rect.width + std::abs(d) * rect.height);
}

Transform Transform::inverse() const {
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  // The inner offset passes through the whole outer map, which adds its own offset.
  const Point origin = outer.apply(Point{inner.e, inner.f});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

Transform fitStage(double width, double height) {
  // A screen of 800 by 694 gives scale 1 and margins of 205 and 0. Rounding puts the stage's
  // corner on a whole pixel.
  const double scale = std::min(width / stageArea.width, height / stageArea.height);
  return {scale,
          0,
          0,
          scale,
          std::round((width - stageArea.width * scale) / 2),
          std::round((height - stageArea.height * scale) / 2)};
}

}  // namespace verbolina
