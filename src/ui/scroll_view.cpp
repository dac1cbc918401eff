#include "ui/scroll_view.h"

#include <algorithm>

#include "ui/palette.h"

namespace verbolina {

ScrollView::ScrollView(Rect box, std::string contentName) : Clip(box), content(add(std::move(contentName))) {
  mask();
  onDown([this](Point at) { grip = at.y - content.position().y; });
  onDrag([this](Point at) { scrollTo(grip - at.y); });
}

double ScrollView::range() const { return std::max(content.area().bottom() - height(), 0.0); }

void ScrollView::scrollTo(double offset) { content.moveTo({0, -std::clamp(offset, 0.0, range())}); }

bool ScrollView::scrolled(double distance) {
  scrollBy(distance);
  return true;
}

void ScrollView::paint(const Painter& painter) {
  const double hidden = range();
  if (hidden <= 0) return;
  const double thumb = std::max(height() * height() / (height() + hidden), 28.0);
  const double top = (height() - thumb) * -content.position().y / hidden;
  painter.fillRect({width() + 4, top, 4, thumb}, 2, palette::quietText.faded(0.6));
}

}  // namespace verbolina
