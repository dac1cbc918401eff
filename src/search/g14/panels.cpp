/*
 * Shows the messages of a level: its banner, a popup for each found word and the panel after a
 * win. The popup is one hidden box that play fills, shows and animates, and that hides itself at
 * the end. The panel is put together in its constructor, and its last button depends on whether a
 * level follows.
 */
#include "search/g14/panels.h"

#include <algorithm>

#include "search/board/star_burst.h"
#include "search/g14/rules.h"

namespace verbolina::g14 {

void G14LevelBanner::announce(const std::string& progress) {
  constexpr double fadesMs = 360;
  // The fades are taken off, so that the whole banner lasts 35 steps.
  play("LEVEL " + progress, "", 35 * stepMs - fadesMs);
}

G14FoundWordPopup::G14FoundWordPopup(Rect box)
    : Clip(box),
      c(add<Box>("c", area(), {palette::green, height() / 2})),
      tf(c.add<TextField>("tf", area().inset(16, 0), {"", 26, palette::ink})) {
  c.setVisible(false);
}

void G14FoundWordPopup::play(const std::string& foundW) {
  constexpr int firstState = 2, steps = 18;
  tf.setText(foundW);
  c.setVisible(true);
  // A word may be found while the last one still shows; its animation must not go on beside the
  // new one.
  stopTweens();
  const auto frame = [this](double share) {
    // States run from 2 to 20, with 11 at half time. The box reaches full size after a third of
    // the time and stays opaque until 0.8; at 0.9 its alpha is 0.5.
    setState(firstState + static_cast<int>(share * steps));
    c.setScale(0.7 + 0.3 * eased(Ease::overshoot, std::min(share * 3, 1.0)));
    c.setAlpha(std::min((1 - share) * 5, 1.0));
  };
  animate(steps * stepMs, frame, [this] {
    setState(1);
    c.setVisible(false);
  });
}

G14LevelCompletePanel::G14LevelCompletePanel(Result result, Action next, Action submit, Action exitMenu)
    : LevelEndPanel(/*won=*/true) {
  addHead(result.lastLevel);
  addScore(result.score, numbered("ZA LEVEL +", levelPoints) + numbered("  ·  BONUS +", result.bonus));
  // After the last level this button shows its second face and leads to the menu, so the separate
  // menu button is left out below.
  addNext({{Icon::play_arrow, palette::green, "DALŠÍ LEVEL"}, {Icon::home, palette::green, "DO MENU"}},
          result.lastLevel ? 2 : 1, std::move(next));
  addSubmit(std::move(submit));
  if (!result.lastLevel) addMenu(std::move(exitMenu));
}

void G14LevelCompletePanel::addHead(bool lastLevel) {
  headlineRoom = next(32, 2);
  // One sentence, whose first word is `tf_level`.
  const Rect line = next(26, 14);
  // The first word ends at this width and the rest begins 5 further on, at 111 for the last level
  // and 119 otherwise.
  const double subject = lastLevel ? 106 : 114;
  add<TextField>("tf_level", {line.x, line.y, subject, line.height},
                 {.text = lastLevel ? "HRA" : "LEVEL", .size = 18, .align = Align::right});
  add<TextField>("", {line.x + subject + 5, line.y, 150, line.height},
                 {.text = "JE ZA TEBOU!", .size = 18, .align = Align::left});
  child("bc")
      ->setState(2)
      .add<search::StarBurst>("stars", Rect::around(headlineRoom.centre(), 290, 170), 36)
      .play();
}

}  // namespace verbolina::g14
