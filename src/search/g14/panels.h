#pragma once

#include "kit/level_end_panel.h"
#include "ui/effects.h"

namespace verbolina::g14 {

// Announces a level, in 35 steps.
class G14LevelBanner : public Banner {
 public:
  using Banner::Banner;

  void announce(const std::string& progress);
};

// Shows the word just found. State 1 at rest, and from 2 up while it plays.
class G14FoundWordPopup : public Clip {
 public:
  explicit G14FoundWordPopup(Rect box);

  void play(const std::string& foundW);

 private:
  Clip& c;
  TextField& tf;
};

class G14LevelCompletePanel : public LevelEndPanel {
 public:
  struct Result {
    int bonus, score;
    bool lastLevel;
  };

  G14LevelCompletePanel(Result result, Action next, Action submit, Action exitMenu);

  // Room for the screen's own word of praise, in the parent's coordinates.
  Rect headline() const { return toParent().apply(headlineRoom); }

 private:
  void addHead(bool lastLevel);

  Rect headlineRoom;
};

}  // namespace verbolina::g14
