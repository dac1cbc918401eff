#pragma once

#include <cmath>

namespace verbolina {

struct Point {
  double x = 0, y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect around(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Point origin() const { return {x, y}; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  constexpr bool overlaps(Rect other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
  }
  constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
  constexpr Rect inset(double dx, double dy) const {
    return {x + dx, y + dy, width - 2 * dx, height - 2 * dy};
  }
  constexpr Rect inset(double all) const { return inset(all, all); }

  friend constexpr bool operator==(Rect, Rect) = default;
};

// The smallest rectangle around both; an empty one counts for nothing.
Rect unite(Rect a, Rect b);
// What both cover, or an empty rectangle.
Rect intersect(Rect a, Rect b);

// Maps (x, y) to (a x + c y + e, b x + d y + f).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The upright box around the mapped rectangle.
  Rect apply(Rect rect) const;
  constexpr bool collapsed() const { return a * d == b * c; }
  // Not for a collapsed transform.
  Transform inverse() const;

  // First `inner`, then `outer`.
  friend Transform operator*(const Transform& outer, const Transform& inner);
  friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

// Everything is laid out on this rectangle; a back end scales it to its screen.
inline constexpr Rect stageArea{0, 0, 390, 694};

// From stage units to a screen of this size: as large as fits, centred.
Transform fitStage(double width, double height);

}  // namespace verbolina
