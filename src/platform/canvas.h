#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/geometry.h"

namespace verbolina {

struct Color {
  std::uint32_t rgb = 0;
  double alpha = 1;

  constexpr Color() = default;
  constexpr Color(std::uint32_t rgb, double alpha = 1) : rgb(rgb), alpha(alpha) {}

  constexpr Color faded(double factor) const { return {rgb, alpha * factor}; }
  // This colour moved towards `other` by a share from 0 to 1.
  constexpr Color mixed(Color other, double share) const {
    std::uint32_t result = 0;
    for (int shift : {0, 8, 16}) {
      const double from = rgb >> shift & 0xFF, to = other.rgb >> shift & 0xFF;
      result |= static_cast<std::uint32_t>(from + (to - from) * share) << shift;
    }
    return {result, alpha};
  }

  friend constexpr bool operator==(Color, Color) = default;
};

// Inter SemiBold, Inter ExtraBold, and the icon font, whose glyphs are asked for by code point.
enum class Font { plain, bold, icons };

enum class LineCap { round, square };

// A decoded picture; only the back end that made it can draw it.
class Image {
 public:
  virtual ~Image() = default;
};

// Measures text as the canvas will draw it: unhinted and unkerned, so that widths scale and add up.
class Fonts {
 public:
  virtual ~Fonts() = default;
  virtual double width(std::string_view text, Font font, double size) = 0;
};

// One frame in the making. The back end has already cleared it and limited it to the stage.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // From the coordinates of the calls that follow to stage units.
  virtual void setTransform(const Transform& transform) = 0;
  virtual void pushMask(Rect rect, double radius) = 0;
  // Leaves the transform undefined.
  virtual void popMask() = 0;

  // A radius of half the shorter side or more gives round ends.
  virtual void fillRect(Rect rect, double radius, Color color) = 0;
  virtual void strokeRect(Rect rect, double radius, double width, Color color) = 0;
  virtual void fillPolygon(std::span<const Point> corners, Color color) = 0;
  // Round joints; a line of one point, or of no length, is a dot.
  virtual void strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) = 0;
  // `start` is the left end of the baseline.
  virtual void drawText(std::string_view text, Point start, Font font, double size, Color color) = 0;
  virtual void drawImage(const Image& image, Rect rect, double alpha) = 0;
};

}  // namespace verbolina
