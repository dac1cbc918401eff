#pragma once

#include "stage/clip.h"

namespace verbolina {

// Three, two, one on a tile, and then the start. State 1 at rest, 2 while it counts; touches pass through it.
class Countdown : public Clip {
 public:
  // When the three beats and the start come, in milliseconds from `play`.
  using Times = std::array<double, 4>;

  // The tile is as high as the box, in its middle.
  explicit Countdown(Rect box) : Clip(box) {}

  void play(Times times, Action beat, Action start);

 private:
  void showNumber(int number);

  Ref<> tile;
};

}  // namespace verbolina
