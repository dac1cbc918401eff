/*
 * Paints a box as either a filled or an outlined rectangle, and a drawing as its strokes in the
 * order they were added.
 */
#include "stage/shapes.h"

namespace verbolina {

void Box::paint(const Painter& painter) {
  // The outline is moved in by half its width: a line of 4 runs 2 inside the edge.
  if (look.outline > 0)
    painter.strokeRect(area().inset(look.outline / 2), look.radius, look.outline, look.color);
  else
    painter.fillRect(area(), look.radius, look.color);
}

void Drawing::draw(Stroke stroke) {
  strokes.push_back(std::move(stroke));
  changed();
}

void Drawing::clear() {
  if (!strokes.empty()) changed();
  strokes.clear();
}

void Drawing::paint(const Painter& painter) {
  for (const Stroke& stroke : strokes)
    painter.strokeLine(stroke.points, stroke.width, stroke.cap, stroke.color);
}

}  // namespace verbolina
