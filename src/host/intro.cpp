/*
 * Draws the app's name in tiles and plays it as the opening animation. One progress value drives
 * both the tiles and the line beneath, and the caller's action is handed on to run at the end.
 */
#include "host/intro.h"

#include <algorithm>

#include "common/settings.h"
#include "common/text.h"
#include "ui/chrome.h"

namespace verbolina {

WordLook logo() {
  using namespace palette;
  return {.text = upper(appTitle),
          .colors = {yellow, paper, paper, coral, paper, paper, blue, paper, paper},
          .playful = true};
}

IntroAnimation::IntroAnimation(Action done) {
  // The whole takes 132 · 8 = 1056 ms. The ninth tile starts at step 56 and lands at 86, so the
  // finished logo rests for the last 46 steps.
  constexpr double steps = 132, quickStepMs = 8, stepsApart = 7, stepsToLand = 30;
  Clip& tiles = add<TileWord>("logo", layout::band(300, 46), logo());
  Clip& line = addCaption(*this, "", layout::band(362, 22), "ŠESTNÁCT ČESKÝCH SLOVNÍCH HER");
  const auto frame = [&tiles, &line](double share) {
    double step = share * steps;
    for (const auto& tile : tiles.children()) {
      tile->setScale(eased(Ease::overshoot, std::clamp(step / stepsToLand, 0.0, 1.0)));
      step -= stepsApart;
    }
    line.setAlpha(std::min(share * 2, 1.0));
  };
  animate(steps * quickStepMs, frame, std::move(done));
}

}  // namespace verbolina
