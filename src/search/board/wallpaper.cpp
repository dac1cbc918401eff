/*
 * Covers the stage with one of several patterns of motifs. The state, counted from 1, picks the
 * pattern, and showState replaces the backdrop and the art to match. The patterns are held as a
 * span, so their owner must outlive the wallpaper.
 */
#include "search/board/wallpaper.h"

#include "platform/utf8.h"

namespace verbolina::search {
namespace {

void strew(const Painter& painter, const Wallpaper::Pattern& pattern) {
  constexpr int columns = 5, rows = 12;
  constexpr double pitch = stageArea.width / columns, rowPitch = stageArea.height / rows;
  for (int row = 0; row < rows; ++row) {
    const bool odd = row % 2 == 1;
    const double size = odd ? 22 : 34;
    const std::string motif = encodeUtf8(static_cast<char32_t>(odd ? pattern.otherMotif : pattern.motif));
    // Even rows have centres at 0.5, 1.5 and so on up to 4.5 pitches, odd rows at 1 to 4, in the
    // gaps between them.
    for (int column = odd ? 1 : 0; column < columns; ++column) {
      const Point centre{(column + (odd ? 0 : 0.5)) * pitch, (row + 0.5) * rowPitch};
      painter.drawText(motif, centre + Point{-size / 2, size / 2}, Font::icons, size, pattern.ink);
    }
  }
}

}  // namespace

Wallpaper::Wallpaper(std::span<const Pattern> patterns, int chosen) : Clip(stageArea), patterns(patterns) {
  setState(chosen);
}

// Wraps after the last pattern: of three, state 2 leads to 3, and 3 leads to 3 % 3 + 1 = 1.
int Wallpaper::showNext() { return setState(state() % static_cast<int>(patterns.size()) + 1).state(); }

void Wallpaper::showState() {
  const Pattern& pattern = patterns[state() - 1];
  removeChildren();
  add<Backdrop>("", pattern.ground);
  add<Art>("", area(), [&pattern](const Painter& painter) { strew(painter, pattern); });
}

}  // namespace verbolina::search
