#pragma once

#include "kit/wallpaper.h"
#include "ui/chrome.h"

namespace verbolina::g6 {

inline constexpr int backgroundCount = 5;

// The plain colour of a background, from 1.
Color groundOf(int bckind);

class G6Background : public Wallpaper {
 public:
  G6Background(Rect box, int bckind);
};

// A wall of blocks that closes over the menu and opens on the game. State 1 at rest, 2 closing, 3 opening.
class G6Transition : public Clip {
 public:
  G6Transition() : Clip(stageArea) {}

  // Takes every touch until it is done.
  void play(Action launchGame);
  void fade();

 private:
  void paint(const Painter& painter) override;

  double closed = 0;  // from 0 to 1
};

// State 1 idle, 2 while a joker is offered, 3 while it tells that none is left.
class G6JokerIndicator : public Box {
 public:
  G6JokerIndicator(Rect box, int jokers);

  void setJokers(int jokers);
  void offer(bool offered);
  void nojokers();

 private:
  void showState() override;

  const Point place;
  Glyph& icon;
  TextField &tf, &tf_joker;
};

// The first game's hint. State 2 while it plays; a press ends it.
class Hint : public Button {
 public:
  explicit Hint(Rect box);

  void closeH();
};

}  // namespace verbolina::g6
