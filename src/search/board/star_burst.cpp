/*
 * Plays a burst of twelve stars, driven by `progress` going from 0 to 1. play sets state 2 and
 * starts the animation, paint works out each star's place and opacity from `progress`, and the end
 * of the animation restores state 1, in which nothing is drawn.
 */
#include "search/board/star_burst.h"

#include <numbers>

#include "platform/utf8.h"
#include "ui/icon.h"
#include "ui/palette.h"

namespace verbolina::search {

void StarBurst::play() {
  stopTweens();
  setState(2).animate(
      steps * stepMs, [this](double share) { change(progress, share); }, [this] { setState(1); });
}

void StarBurst::paint(const Painter& painter) {
  constexpr int count = 12;
  if (state() == 1) return;
  const std::string star = encodeUtf8(static_cast<char32_t>(Icon::star));
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * std::numbers::pi * i / count;
    const double size = i % 2 == 0 ? 20 : 13;
    // In a box 290 wide the first star ends 145 from the centre, at the edge; odd stars stop at
    // about two thirds of that reach.
    const double reach = eased(Ease::out, progress) * (i % 2 == 0 ? 0.5 : 0.34);
    const Point at = area().centre() + Point{width() * std::cos(angle), height() * std::sin(angle)} * reach;
    painter.drawText(star, at + Point{-size / 2, size / 2}, Font::icons, size,
                     palette::accents[i % palette::accents.size()].faded(1 - eased(Ease::in, progress)));
  }
}

}  // namespace verbolina::search
