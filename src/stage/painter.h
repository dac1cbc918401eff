/*
 * Passes shapes and text on to the canvas with their colours faded by the clip's opacity.
 * Coordinates go through unchanged, as the stage sets the canvas transform before it has a clip
 * paint.
 */
#pragma once

#include "platform/canvas.h"

namespace verbolina {

// The canvas as one clip sees it: in the clip's own coordinates and at its opacity.
struct Painter {
  Canvas& canvas;
  Fonts& fonts;
  // Already multiplied through the clips above: 0.5 inside 0.5 arrives as 0.25.
  double alpha = 1;

  void fillRect(Rect rect, double radius, Color color) const {
    canvas.fillRect(rect, radius, color.faded(alpha));
  }
  void fillCircle(Point centre, double radius, Color color) const {
    // A square rounded until its corners meet: radius 5 gives sides of 10.
    fillRect(Rect::around(centre, 2 * radius, 2 * radius), radius, color);
  }
  void strokeRect(Rect rect, double radius, double width, Color color) const {
    canvas.strokeRect(rect, radius, width, color.faded(alpha));
  }
  void fillPolygon(std::span<const Point> corners, Color color) const {
    canvas.fillPolygon(corners, color.faded(alpha));
  }
  void strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) const {
    canvas.strokeLine(points, width, cap, color.faded(alpha));
  }
  void drawText(std::string_view text, Point start, Font font, double size, Color color) const {
    canvas.drawText(text, start, font, size, color.faded(alpha));
  }
};

}  // namespace verbolina
