/*
 * Draws a changeable background by rebuilding its children whenever the state changes. States
 * count from 1 and index `patterns`, and the drawing callback keeps a reference into that span.
 */
#include "kit/wallpaper.h"

#include "platform/utf8.h"

namespace verbolina {
namespace {

void strew(const Painter& painter, Rect area, const Wallpaper::Pattern& pattern) {
  const int columns = static_cast<int>(std::round(area.width / 78));
  const int rows = static_cast<int>(std::round(area.height / 58));
  // The counts are rounded and the pitch is then stretched to fill the area. At a width of 390
  // there are 5 columns 78 apart: even rows centre on 39, 117 and so on, odd rows on the 4 points
  // between them.
  const double pitch = area.width / columns, rowPitch = area.height / rows;
  for (int row = 0; row < rows; ++row) {
    const bool odd = row % 2 == 1;
    const double size = odd ? 22 : 34;
    const std::string motif = encodeUtf8(static_cast<char32_t>(odd ? pattern.otherMotif : pattern.motif));
    for (int column = odd ? 1 : 0; column < columns; ++column) {
      const Point centre{(column + (odd ? 0 : 0.5)) * pitch, (row + 0.5) * rowPitch};
      painter.drawText(motif, centre + Point{-size / 2, size / 2}, Font::icons, size, pattern.ink);
    }
  }
}

}  // namespace

Wallpaper::Wallpaper(std::span<const Pattern> patterns, int chosen, Rect box)
    : Clip(box), patterns(patterns) {
  setState(chosen);
}

// With 4 patterns, state 3 gives 3 % 4 + 1 = 4, and state 4 gives 1.
int Wallpaper::showNext() { return setState(state() % static_cast<int>(patterns.size()) + 1).state(); }

void Wallpaper::showState() {
  const Pattern& pattern = patterns[state() - 1];
  removeChildren();
  if (box() == stageArea)
    add<Backdrop>("", pattern.ground);
  else
    add<Box>("", area(), {pattern.ground});
  // A pattern without a motif stays a plain colour.
  if (pattern.motif == Icon::none) return;
  add<Art>("", area(), [this, &pattern](const Painter& painter) { strew(painter, area(), pattern); });
}

}  // namespace verbolina
