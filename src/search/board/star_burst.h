#pragma once

#include "stage/clip.h"

namespace verbolina::search {

// Stars that fly apart from the middle of the box to its edge, and fade. State 1 at rest, 2 while they fly.
class StarBurst : public Clip {
 public:
  StarBurst(Rect box, int steps) : Clip(box), steps(steps) {}

  void play();

 private:
  void paint(const Painter& painter) override;

  int steps;
  double progress = 0;
};

}  // namespace verbolina::search
