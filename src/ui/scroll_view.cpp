/*
 * Scrolls by moving the children themselves, so their boxes hold shifted places and `hiddenAbove`
 * remembers by how much. Drag and wheel both end in `scrollTo`, which keeps the offset within
 * `range`. The bar is drawn from the same two figures.
 */
#include "ui/scroll_view.h"

#include <algorithm>
#include <utility>

#include "ui/palette.h"

namespace verbolina {

ScrollView::ScrollView(Rect box) : Clip(box) {
  mask();
  onDown([this](Point at) { grip = at.y + hiddenAbove; });
  onDrag([this](Point at) { scrollTo(grip - at.y); });
}

double ScrollView::range() const {
  double end = 0;
  for (const auto& child : children())
    if (child->visible()) end = std::max(end, child->box().bottom());
  // With 500 of content in a height of 300, scrolled by 40, the lowest child ends at 460: 40 + 460
  // - 300 = 200.
  return std::max(hiddenAbove + end - height(), 0.0);
}

void ScrollView::scrollTo(double offset) {
  // `range` is worked out before the exchange, while `hiddenAbove` still matches the children's
  // places.
  const double before = std::exchange(hiddenAbove, std::clamp(offset, 0.0, range()));
  for (const auto& child : children()) child->moveTo(child->position() + Point{0, before - hiddenAbove});
}

bool ScrollView::scrolled(double distance) {
  scrollBy(distance);
  return true;
}

void ScrollView::paint(const Painter& painter) {
  const double hidden = range();
  if (hidden <= 0) return;
  const double thumb = std::max(height() * height() / (height() + hidden), 28.0);
  const double top = (height() - thumb) * hiddenAbove / hidden;
  painter.fillRect({width() + 4, top, 4, thumb}, 2, palette::quietText.faded(0.6));
}

}  // namespace verbolina
